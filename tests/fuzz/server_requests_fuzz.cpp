/*
 * Turns each input into one request to the game server and requires that the server copes with it.
 * Run picks a script, deals the input's lines out to its fields, signs them with an MD5 over the
 * values and the request key, and sends the result through an HTTP client; one extra choice passes
 * the bytes unchanged to SendRaw. The server lives as long as the harness object, so successive
 * inputs meet the same one.
 */
#include "fuzz/server_requests_fuzz.h"

#include "engine/core/md5.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fuzzing {
namespace {

/// The key the game and the server sign with unless told otherwise.
constexpr const char* REQUEST_KEY = "brass";
/// Seconds a request may take; a hang is a fault.
constexpr int TIMEOUT = 5;

// The order of the fields counts twice: the values are joined in it for the signature, and the
// input's lines are dealt out in it.
struct Script {
    const char* name;
    std::vector<const char*> fields; // in signing order
};

// Inputs and Seeds name a script by its place here. Adding one also changes the divisor in Run and
// moves the choice that means raw bytes.
const std::vector<Script>& Scripts() {
    static const std::vector<Script> scripts = {
        {"try_create_user", {"username", "password", "crown"}},
        {"recover_my_user", {"password"}},
        {"get_user_by_name", {"name"}},
        {"get_username_by_id", {"userid"}},
        {"get_id_by_name", {"username"}},
        {"change_username", {"userid", "username", "newusername", "receipt"}},
        {"set_crown_on_user", {"userid", "crown"}},
        {"add_to_mail_list", {"address"}},
        {"is_servers_alive", {"hokuspokus"}},
        {"request_friend", {"friendid", "userid"}},
        {"set_my_friend_status", {"friendid", "userid", "status"}},
        {"deny_friend", {"friendid", "userid"}},
        {"get_all_friend_status", {"userid"}},
        {"get_all_my_friend_status", {"userid"}},
        {"create_invention", {"userid", "slotid", "version", "inventioninfo"}},
        {"get_invention_from_friend", {"friendid", "slotid"}},
        {"get_invention_creation_dates", {"friendid"}},
        {"delete_invention_from_user", {"userid", "slotid"}},
        {"get_all_inventions_from_friend", {"friendid"}},
        {"get_completions_on_invention", {"inventionid"}},
        {"add_completion_on_invention", {"inventionid", "userid"}},
        {"get_server_dns", {"usedevservers"}},
        {"announcements", {}},
    };
    return scripts;
}

// How the second byte changes a request.
constexpr unsigned WRONG_SIGNATURE = 1, FIELDS_IN_ADDRESS = 2, FIELD_TWICE = 4, GET_INSTEAD = 8;

// Gives at least one line, even for empty text, so values.back() in Run has something to return. A
// trailing newline adds an empty line: "a\n" gives "a" and "".
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Made anew for each request, so no connection is carried over. The timeouts turn a hanging server
// into a failed result that the caller can report.
httplib::Client Client(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(TIMEOUT, 0);
    client.set_read_timeout(TIMEOUT, 0);
    client.set_write_timeout(TIMEOUT, 0);
    client.set_tcp_nodelay(true); // a request in two writes would otherwise wait out a delayed ack
    return client;
}

// Signs its probe as Run does, with the value followed by the key. A failed connection makes reply
// false, and the body is then not looked at.
bool Alive(int port) {
    const std::string probe = "ANN,BOB,CY";
    const auto reply = Client(port).Post("/cogwrights/inventions/is_servers_alive.php?hash=" +
                                             engine::MD5Sum::Md5Crypt(probe + REQUEST_KEY),
                                         httplib::Params{{"hokuspokus", probe}});
    return reply && reply->body == "WORKING";
}

} // namespace

ServerRequestsFuzz::ServerRequestsFuzz() : _server(StartServerUnderTest()) {}

void ServerRequestsFuzz::Run(std::string_view bytes) {
    const auto byte = [&](size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
    // With 23 scripts there are 24 choices, and 23 means raw bytes: a first byte of 47 leads there
    // too, as 47 % 24 is 23.
    const size_t choice = byte(0) % (Scripts().size() + 1);
    const std::string_view rest = bytes.substr(std::min<size_t>(bytes.size(), 2));
    if (choice == Scripts().size()) return SendRaw(rest);

    const Script& script = Scripts()[choice];
    const unsigned how = byte(1);
    const std::vector<std::string> values = Lines(rest);
    httplib::Params form;
    std::string query, signedText;
    for (size_t i = 0; i < script.fields.size(); ++i) {
        // Too few lines leave the remaining fields empty.
        const std::string value = i < values.size() ? values[i] : "";
        // The signature covers the plain value; the encoding below is for the address alone.
        signedText += value;
        if (how & FIELDS_IN_ADDRESS)
            query += std::string("&") + script.fields[i] + "=" + httplib::detail::encode_query_param(value);
        else
            form.emplace(script.fields[i], value);
    }
    // Params is a multimap, so the form holds both values of the first field, while the signature
    // covers only the first of them.
    if ((how & FIELD_TWICE) && !script.fields.empty()) form.emplace(script.fields[0], values.back());
    std::string hash = engine::MD5Sum::Md5Crypt(signedText + REQUEST_KEY);
    if (how & WRONG_SIGNATURE) hash = values.back();

    const std::string path = std::string("/cogwrights/") +
                             (std::string_view(script.name) == "announcements" ? "" : "inventions/") + script.name +
                             ".php?hash=" + httplib::detail::encode_query_param(hash) + query;
    httplib::Client client = Client(_server->Port());
    // A GET carries no form, so with it only the fields in the address reach the server.
    const httplib::Result reply = (how & GET_INSTEAD) ? client.Get(path) : client.Post(path, form);
    Require(bool(reply), "the server answers every request");
    // Any other status passes, since a refusal is an answer too.
    if (reply) Require(reply->status != 500, "no request makes the server fail");
}

// Uses a plain socket because an HTTP client would not send malformed requests as they are. What
// the server replies is not judged, only whether it still answers afterwards.
void ServerRequestsFuzz::SendRaw(std::string_view bytes) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    Require(connection >= 0, "a socket can be had");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(_server->Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval timeout{TIMEOUT, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL keeps a
            // connection the server has closed early from killing the process with SIGPIPE; the
            // loop just ends.
            const ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += size_t(n);
        }
        // Tells the server that nothing more will come, so that it need not wait for the rest of
        // an unfinished request.
        shutdown(connection, SHUT_WR);
        char buffer[4096];
        // Reads until the server closes the connection or sends nothing for TIMEOUT seconds.
        while (recv(connection, buffer, sizeof buffer, 0) > 0) {}
    }
    close(connection);
    Require(Alive(_server->Port()), "the server stays up after any bytes");
}

std::vector<std::string> ServerRequestsFuzz::Seeds() {
    // The values stand one a line in field order: seed 5 gives change_username the userid 1, the
    // username ANN, the newusername ANNA and then the receipt.
    const auto seed = [](size_t script, unsigned how, const std::string& values) {
        return std::string{char(script), char(how)} + values;
    };
    return {
        seed(0, 0, "ANN\nidentifier-of-ann\n1"),
        seed(1, 0, "identifier-of-ann"),
        seed(2, 0, "ANN"),
        seed(3, 0, "1"),
        seed(4, 0, "ANN"),
        seed(5, 0, "1\nANN\nANNA\nidentifier-of-ann"),
        seed(6, 0, "1\n3"),
        seed(7, 0, "ann@example.com"),
        seed(8, 0, "ANN,BOB,CY"),
        seed(9, 0, "2\n1"),
        seed(10, 0, "2\n1\n1"),
        seed(11, 0, "2\n1"),
        seed(12, 0, "1"),
        seed(13, 0, "1"),
        seed(14, FIELDS_IN_ADDRESS,
             "1\n3\n100\n[I]:[D]:0:[D][N]:BathingBall:[N][P]:(1,2,0):[P][R]:(0.00, 0.00, 0.00):[R]"
             "[S]:(1,1,1):[S][A]:[ID]:1:[ID]:[A]:[I][Q]::[Q][BG]::[BG]"),
        seed(15, 0, "1\n3"),
        seed(16, 0, "1"),
        seed(17, 0, "1\n3"),
        seed(18, 0, "1"),
        seed(19, 0, "1"),
        seed(20, 0, "1\n2"),
        seed(21, GET_INSTEAD, "0"),
        seed(22, 0, ""),
        seed(0, WRONG_SIGNATURE | FIELD_TWICE, "BOB\nx\n0\n00000000000000000000000000000000"),
        seed(Scripts().size(), 0,
             "POST /cogwrights/inventions/get_user_by_name.php?hash=0 HTTP/1.1\r\nHost: 127.0.0.1\r\n"
             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 8\r\n\r\nname=ANN"),
    };
}

} // namespace fuzzing
