/*
 * Builds an .xls file in memory, from the inside out. fluxoPasta() turns the rows into BIFF8
 * records, made of little-endian fields by the poe helpers, and planilhaXlsTeste() wraps that
 * stream in a compound file. Positions are worked out from the sizes already built, so a change in
 * one structure's length must be matched wherever its offset or sector number is written.
 */
#include "support/planilha_xls_teste.h"

#include <QtEndian>
#include <QStringList>
#include <cstring>

namespace {

void poe16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void poe32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

void poeDouble(QByteArray& b, double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    char c[8];
    qToLittleEndian(bits, c);
    b.append(c, 8);
}

// One BIFF8 record.
QByteArray registro(quint16 Tipo, const QByteArray& Dados)
{
    QByteArray r;
    poe16(r, Tipo);
    // The length counts the data only, not the four bytes of type and length, and must fit in 16
    // bits.
    poe16(r, static_cast<quint16>(Dados.size()));
    return r + Dados;
}

QByteArray bof(quint16 Tipo)
{
    QByteArray d;
    poe16(d, 0x0600);
    poe16(d, Tipo);
    poe16(d, 0x0DBB);
    poe16(d, 0x07CC);
    poe32(d, 0);
    poe32(d, 6);
    return registro(0x0809, d);
}

// The workbook stream: globals (code page, the sheet, the strings) and the
// worksheet's cells.
QByteArray fluxoPasta(const QList<QVariantList>& Linhas)
{
    QStringList textos;
    QByteArray celulas;
    quint16 colunas = 0;
    for (int l = 0; l < Linhas.size(); ++l) {
        for (int c = 0; c < Linhas[l].size(); ++c) {
            const QVariant& v = Linhas[l][c];
            colunas = std::max<quint16>(colunas, static_cast<quint16>(c + 1));
            QByteArray d;
            poe16(d, static_cast<quint16>(l));
            poe16(d, static_cast<quint16>(c));
            poe16(d, 15);
            // Only a QVariant of double becomes a number; an int or a date goes through toString()
            // and is stored as text.
            if (v.typeId() == QMetaType::Double) {
                poeDouble(d, v.toDouble());
                celulas += registro(0x0203, d);
            } else {
                // The cell stores the index its text is about to take in the list, so this must
                // come before the append.
                poe32(d, static_cast<quint32>(textos.size()));
                textos << v.toString();
                celulas += registro(0x00FD, d);
            }
        }
    }
    QByteArray sst;
    // Total and distinct counts are equal because repeated texts are not merged: two cells with
    // "A" give two entries.
    poe32(sst, static_cast<quint32>(textos.size()));
    poe32(sst, static_cast<quint32>(textos.size()));
    for (const QString& t : textos) {
        poe16(sst, static_cast<quint16>(t.size()));
        sst.append('\0');
        sst += t.toLatin1();
    }
    const auto globais = [&sst](quint32 PosicaoFolha) {
        QByteArray codepage;
        poe16(codepage, 1252);
        QByteArray folha;
        poe32(folha, PosicaoFolha);
        // The '\5' is the length of "Plan1" and must change with the name.
        folha.append('\0').append('\0').append('\5').append('\0') += QByteArray("Plan1");
        return bof(0x0005) + registro(0x0042, codepage) + registro(0x0085, folha) + registro(0x00FC, sst)
               + registro(0x000A, {});
    };
    // The sheet's position depends on the length of the globals that contain it. The first call,
    // with 0, only measures them; the field takes four bytes whatever its value, so the second
    // call has the same length and the position is right.
    const QByteArray inicio = globais(static_cast<quint32>(globais(0).size()));
    QByteArray dimensoes;
    poe32(dimensoes, 0);
    poe32(dimensoes, static_cast<quint32>(Linhas.size()));
    poe16(dimensoes, 0);
    poe16(dimensoes, colunas);
    poe16(dimensoes, 0);
    return inicio + bof(0x0010) + registro(0x0200, dimensoes) + celulas + registro(0x000A, {});
}

QByteArray entradaDiretorio(const QString& Nome, quint8 Tipo, quint32 Filho, quint32 Inicio, quint32 Tamanho)
{
    QByteArray e;
    QByteArray nome;
    if (!Nome.isEmpty()) {
        for (QChar ch : Nome)
            poe16(nome, ch.unicode());
        poe16(nome, 0);
    }
    // The name field is 64 bytes with its terminator, so a name may have at most 31 characters.
    // "Workbook" takes 18 bytes and is padded with 46. The whole entry adds up to 128 bytes, four
    // to a sector.
    e += nome + QByteArray(64 - nome.size(), '\0');
    poe16(e, static_cast<quint16>(nome.size()));
    e.append(static_cast<char>(Tipo)).append(Tipo ? '\1' : '\0');
    poe32(e, 0xFFFFFFFF);
    poe32(e, 0xFFFFFFFF);
    poe32(e, Filho);
    e += QByteArray(16 + 4 + 16, '\0');
    poe32(e, Inicio);
    poe32(e, Tamanho);
    poe32(e, 0);
    return e;
}

}  // namespace

QByteArray planilhaXlsTeste(const QList<QVariantList>& Linhas)
{
    // A compound file of 512-byte sectors: the allocation table, the
    // directory and the workbook stream (kept at 4096 bytes or more, so it
    // lives in ordinary sectors).
    QByteArray pasta = fluxoPasta(Linhas);
    // Rounds up to whole sectors with a minimum of 8: 5000 bytes take 10 sectors, and 600 bytes
    // take 8, which is 4096 bytes.
    const int setoresPasta = std::max(8, static_cast<int>((pasta.size() + 511) / 512));
    pasta += QByteArray(setoresPasta * 512 - pasta.size(), '\0');
    const quint32 fim = 0xFFFFFFFE;
    const quint32 livre = 0xFFFFFFFF;

    QByteArray cabecalho = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, '\0');
    for (quint16 v : {quint16(0x3E), quint16(3), quint16(0xFFFE), quint16(9), quint16(6)})
        poe16(cabecalho, v);
    cabecalho += QByteArray(6, '\0');
    for (quint32 v : {0u, 1u, 1u, 0u, 4096u, fim, 0u, fim, 0u})
        poe32(cabecalho, v);
    // The first slot names sector 0 as the one holding the allocation table; the other 108 are
    // free, which brings the header to exactly 512 bytes.
    poe32(cabecalho, 0);
    for (int i = 1; i < 109; ++i)
        poe32(cabecalho, livre);

    // Sector 0 is this table, sector 1 the directory, and the workbook starts at sector 2. Each
    // entry names the next sector: with 8 workbook sectors, entries 2 to 8 hold 3 to 9 and entry 9
    // ends the chain. The table's single sector has 128 entries, which leaves 126 for the
    // workbook.
    QByteArray tabela;
    poe32(tabela, 0xFFFFFFFD);
    poe32(tabela, fim);
    for (int i = 0; i < setoresPasta; ++i)
        poe32(tabela, i + 1 < setoresPasta ? static_cast<quint32>(3 + i) : fim);
    while (tabela.size() < 512)
        poe32(tabela, livre);

    const QByteArray diretorio = entradaDiretorio(QStringLiteral("Root Entry"), 5, 1, fim, 0)
                                 + entradaDiretorio(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 2,
                                                    static_cast<quint32>(pasta.size()))
                                 + entradaDiretorio({}, 0, 0xFFFFFFFF, 0, 0) + entradaDiretorio({}, 0, 0xFFFFFFFF, 0, 0);
    return cabecalho + tabela + diretorio + pasta;
}
