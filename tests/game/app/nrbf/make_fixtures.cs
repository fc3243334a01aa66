// Writes the binary streams that the preference tests compare the game's reader and writer with. They
// come from an independent implementation of the format, so regenerate them rather than edit them:
//
//     mcs -out:Cogwrights.exe make_fixtures.cs && mono Cogwrights.exe
//
// (mcs and mono are Debian's mono-mcs; the program must be called Cogwrights, whose name the streams
// record as the library of the game's classes.) Each file is the whole buffer that the stream was
// written into, zeros after the stream included.
using System;
using System.IO;
using System.Collections.Generic;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] public class SerializableColor { public float r, g, b, a; }
[Serializable] public class SerializableVector3 { public float x, y, z; }
[Serializable] public class SerializableVector3Array { public SerializableVector3[] vectors; }
[Serializable] public class SerializableTexture2D { public byte[] pngData; public int width; public int height; public string name; }
[Serializable] public class KeyObject { public string name; public int slotId; }
[Serializable] public class Stamp { public DateTime timeStamp; public long ticks; }

public static class Program {
    static void Write(string file, object graph) {
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, graph);
        File.WriteAllBytes(file, stream.GetBuffer());
        Console.WriteLine(file + " " + stream.Length + " of " + stream.GetBuffer().Length);
    }
    public static void Main() {
        Write("color.bin", new SerializableColor { r = 0.25f, g = 1, b = 0.1f, a = 1 });
        var v = new SerializableVector3Array { vectors = new[] { new SerializableVector3 { x = 1, y = 2, z = 3 }, new SerializableVector3 { x = -4, y = 0.5f, z = 0 } } };
        Write("vector3array.bin", v);
        Write("texture.bin", new SerializableTexture2D { pngData = new byte[] { 137, 80, 78, 71, 1, 2, 3 }, width = 2, height = 3, name = "Avatar" });
        Write("keyobject.bin", new KeyObject { name = "Anna", slotId = 3 });
        var list = new List<string> { "a@b.c", "d@e.f" };
        Write("stringlist.bin", list);
        var dict = new Dictionary<int, SerializableColor> { { 3, new SerializableColor { r = 1, g = 0, b = 0, a = 1 } }, { 7, new SerializableColor { r = 0, g = 0.5f, b = 1, a = 0.25f } } };
        Write("colordict.bin", dict);
        var big = new byte[600]; for (int i = 0; i < big.Length; ++i) big[i] = (byte)(i * 7);
        Write("bigtexture.bin", new SerializableTexture2D { pngData = big, width = 20, height = 30, name = "" });
        Write("textdict.bin", new Dictionary<string, string> { { "one", "uno" }, { "two", "dos" } });
        var flags = new Dictionary<ulong, bool>(); for (ulong k = 1; k <= 8; ++k) flags.Add(k * 1000000007UL, k % 2 == 0);
        Write("flagdict.bin", flags);
        Write("emptydict.bin", new Dictionary<int, int>());
        Write("emptylist.bin", new List<string>());
        var when = new DateTime(2026, 12, 29, 3, 45, 30, 250, DateTimeKind.Utc);
        Write("stamp.bin", new Stamp { timeStamp = when, ticks = when.Ticks });
        Write("keyobjectdict.bin", new Dictionary<KeyObject, int> { { new KeyObject { name = "Anna", slotId = 3 }, 10 } });
        Write("emptyvectors.bin", new SerializableVector3Array { vectors = new SerializableVector3[0] });
    }
}
