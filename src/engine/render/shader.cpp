/*
 * Turns a shader name and a variant into a linked GL program and remembers the result. Find looks
 * in one library shared by the whole process; on a miss it reads the text, joins in another
 * shader's text where an alias line asks for it, and passes the whole to Compile, which builds
 * both stages from that one source under different defines. The library and each shader note the
 * context generation they were made in, which keeps program ids from one context out of the next.
 */
#include "engine/render/shader.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"

#include <vector>

namespace engine {

namespace {

// Every shader gets the same inputs at the same places, so one vertex layout serves them all.
constexpr const char* PRELUDE = "#version 300 es\n"
                                "precision highp float;\n";
constexpr const char* VERTEX_INPUTS = "layout(location = 0) in vec3 aPosition;\n" // camera-relative
                                      "layout(location = 1) in vec2 aUv;\n"
                                      "layout(location = 2) in vec2 aOverlayUv;\n"
                                      "layout(location = 3) in vec4 aColor;\n"; // straight alpha

struct Library {
    // Keyed by resource name, '#' and the variant bits: "Sprite" with both OVERLAY and
    // POINT_LIGHTS is "Shaders/Sprite#3". A null value is a remembered failure, which stays until
    // the map is cleared.
    std::unordered_map<std::string, std::shared_ptr<Shader>> compiled;
    Shader::SourceProvider provider;
    // The context generation the entries belong to; Find empties the map when it no longer
    // matches.
    uint64_t generation = 0;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// Gives 0 after logging when the stage does not compile. Otherwise the caller owns the shader
// object and must delete it.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one byte, so a reported length of 0 still leaves a valid, empty message.
        std::string log(size_t(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Log::Error("Shader '{}' ({} stage) does not compile: {}", name,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::string Shader::ResourceName(std::string_view name) {
    // Shaders live under "Shaders/", also those in folders of their own ("Unlit/UnlitAlphaWithFade").
    if (name.starts_with("Shaders/")) return std::string(name);
    return "Shaders/" + std::string(name);
}

void Shader::SetSourceProvider(SourceProvider provider) {
    TheLibrary().provider = std::move(provider);
    // Entries built from the former provider's text would otherwise still be found under the same
    // keys.
    ForgetAll();
}

// Drops only the library's references: a shader that someone still holds lives on.
void Shader::ForgetAll() { TheLibrary().compiled.clear(); }

std::shared_ptr<Shader> Shader::Find(std::string_view name, unsigned variant) {
    Library& library = TheLibrary();
    // Checked at every lookup, before the map is searched, so a program id from an earlier context
    // is not handed out.
    if (library.generation != GraphicsDevice::ContextGeneration()) {
        library.compiled.clear();
        library.generation = GraphicsDevice::ContextGeneration();
    }
    const std::string resource = ResourceName(name);
    const std::string key = resource + '#' + std::to_string(variant);
    if (auto it = library.compiled.find(key); it != library.compiled.end()) return it->second;
    // A provider replaces the resource index altogether: when it has no text for a name, the index
    // is not asked.
    auto read = [&library](const std::string& file) {
        return library.provider ? library.provider(file) : Resources::ReadText(file, ResourceKind::Shader);
    };
    std::optional<std::string> source = read(resource);
    // A shader that is another one under a second name says "// same as: Other" and may add its own
    // "// blend:" line; its lines go in front of the other's source.
    constexpr std::string_view SAME_AS = "// same as: ";
    // Aliases are followed at most four deep, which also ends the loop for two shaders that name
    // each other. Each pass cuts out the alias line and puts what is left in front of the other's
    // text, where the next pass may find a further alias.
    for (int depth = 0; source && depth < 4; ++depth) {
        const size_t at = source->find(SAME_AS);
        if (at == std::string::npos) break;
        const size_t end = source->find('\n', at);
        // If the alias line is the last and has no newline, `end` is npos; the count is then huge
        // and substr clips it to the end of the text.
        const std::string other = source->substr(at + SAME_AS.size(), end - at - SAME_AS.size());
        std::optional<std::string> body = read(ResourceName(other));
        if (!body) {
            Log::WarnOnce(fmt::format("Shader '{}' is the same as '{}', which is not found", resource, other));
            source.reset();
            break;
        }
        std::string header = source->substr(0, at) + source->substr(end == std::string::npos ? source->size() : end);
        source = header + "\n" + *body;
    }
    std::shared_ptr<Shader> shader;
    if (!source)
        Log::WarnOnce(fmt::format("Shader '{}' not found", resource));
    else
        shader = Compile(resource, *source, variant);
    library.compiled[key] = shader; // a failure is remembered too, so it is reported once
    return shader;
}

std::shared_ptr<Shader> Shader::Compile(const std::string& name, const std::string& source, unsigned variant) {
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<Shader> shader(new Shader());
    shader->_name = name;
    shader->_generation = GraphicsDevice::ContextGeneration();
    if (source.find("// blend: additive") != std::string::npos)
        shader->_blend = BlendMode::Additive;
    else if (source.find("// blend: opaque") != std::string::npos)
        shader->_blend = BlendMode::Opaque;
    shader->_coverageFromPicture = source.find("// coverage: picture times tint") != std::string::npos;

    std::string defines;
    if (variant & OVERLAY) defines += "#define OVERLAY\n";
    if (variant & POINT_LIGHTS) defines += "#define POINT_LIGHTS\n";
    // GLSL ES wants `#version` on the first line, so the defines come after the prelude. The
    // vertex inputs go to the vertex stage alone.
    std::string vertexSource = PRELUDE;
    vertexSource.append(defines).append("#define VERTEX\n").append(VERTEX_INPUTS).append(source);
    std::string fragmentSource = PRELUDE;
    fragmentSource.append(defines).append("#define FRAGMENT\n").append(source);
    // Both stages are compiled before either is checked, so errors in both are logged in one go.
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, name);
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return nullptr;
    }
    shader->_program = glCreateProgram();
    glAttachShader(shader->_program, vertex);
    glAttachShader(shader->_program, fragment);
    glLinkProgram(shader->_program);
    // GL only marks an attached shader for deletion and frees it along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(shader->_program, GL_LINK_STATUS, &ok);
    // On failure `shader` goes out of scope here, and its destructor takes care of the program.
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(shader->_program, sizeof log, nullptr, log);
        Log::Error("Shader '{}' does not link: {}", name, log);
        return nullptr;
    }
    return shader;
}

Shader::~Shader() {
    // Ids are only meaningful in their own context: after a change of context the same number may
    // be another shader's program.
    if (_program && _generation == GraphicsDevice::ContextGeneration() && GraphicsDevice::Current())
        glDeleteProgram(_program);
}

int Shader::Uniform(const char* name) const {
    auto it = _uniforms.find(name);
    // The -1 for an unused name is stored too, so GL is asked once per name.
    if (it == _uniforms.end()) it = _uniforms.emplace(name, glGetUniformLocation(_program, name)).first;
    return it->second;
}

} // namespace engine
