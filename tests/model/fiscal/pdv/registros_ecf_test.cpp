// The fiscal-device registers A2, J1 and J2 and their mirrors: rows written
// through their DAOs, and the mirror digests checked against MD5s this test
// computes itself from the register's text.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/pdv/ecf_registroa2_dao.h"
#include "model/fiscal/pdv/ecf_registroj_dao.h"
#include "model/fiscal/pdv/espelho_ecf_dao.h"
#include "model/fiscal/pdv/registros_ecf_bo.h"
#include "support/banco_teste.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace teste_model_fiscal_pdv_registros_ecf_test {

namespace {

// The digest of a register's lines, each ended by CR LF, as the counter
// program computes it again.
QString md5DasLinhas(const QStringList& Linhas)
{
    // Each character becomes one Latin-1 byte, and the last line also gets its CR LF, so a
    // register of six lines hashes six line ends.
    QByteArray texto;
    for (const QString& l : Linhas)
        texto += l.toLatin1() + "\r\n";
    // The hex digits are upper-cased because the digests are compared as plain strings, where case
    // counts.
    return QString::fromLatin1(QCryptographicHash::hash(texto, QCryptographicHash::Md5).toHex().toUpper());
}

// Builds an A2 record with a fixed company, document type, date and payment type; the value alone
// varies. Two calls therefore give records of the same key. No ID is set, so a record from here
// stands for one not yet stored.
TEcf_registroa2 registroA2(double Valor)
{
    TEcf_registroa2 r;
    r.SetCodempresa(QStringLiteral("01"));
    r.SetData(QDate(2024, 3, 5));
    r.SetCodtipodocto(QStringLiteral("3"));
    r.SetTipopagamento(3);
    r.SetDescricao(QStringLiteral("CARTAO"));
    r.SetValor(Valor);
    return r;
}

class RegistrosEcf : public TesteComConexao {
protected:
    int linhas(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // Reads the digest stored for one register row. The mirror is looked up by ID, which ties it
    // to the register row carrying the same ID.
    QString md5Espelho(const char* Tabela, int Id) const
    {
        return banco.valor(QStringLiteral("SELECT MD5 FROM %1 WHERE ID = %2").arg(QLatin1String(Tabela)).arg(Id))
            .toString();
    }
};

}  // namespace

TEST_F(RegistrosEcf, DigestoDoA2)
{
    // The value is written with a decimal comma, two decimals and no thousands separator:
    // 1234567.891 becomes 1234567,89 and zero is still written as 0,00.
    struct Caso {
        double valor;
        const char* linhaValor;
    } casos[] = {{10.5, "VALOR:10,50"}, {1234, "VALOR:1234,00"}, {0, "VALOR:0,00"}, {1234567.891, "VALOR:1234567,89"}};
    TEcf_registroa2Dao dao(cn.get());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhaValor);
        QString md5;
        dao.GeraMD5(registroA2(c.valor), md5);
        // The order of the lines is part of the digest, so moving or adding a field changes it.
        // The date goes in as day/month/year. The ID is not among the lines, which is why a record
        // never inserted can be hashed.
        EXPECT_EQ(md5, md5DasLinhas({"CODEMPRESA:01", "DATA:05/03/2024", "CODTIPODOCTO:3", "TIPOPAGAMENTO:3",
                                     "DESCRICAO:CARTAO", QLatin1String(c.linhaValor)}));
    }
}

TEST_F(RegistrosEcf, A2GravadoAlteradoEExcluidoComSeuEspelho)
{
    TEcf_registroa2Dao dao(cn.get());
    ASSERT_TRUE(dao.Inserir(registroA2(10.5)));
    // Inserir received a temporary, so the generated ID can be learned only by reading the row
    // back through its key: company, document type, date and payment type.
    auto gravado = dao.RetornaRegistro(QStringLiteral("01"), QStringLiteral("3"), QDate(2024, 3, 5), 3);
    ASSERT_TRUE(gravado);
    EXPECT_GT(gravado->GetId(), 0);
    EXPECT_DOUBLE_EQ(gravado->GetValor(), 10.5);
    QString md5;
    dao.GeraMD5(*gravado, md5);
    // The digest is computed again from the row as read back, so this also shows that storing the
    // record did not change the text that is hashed.
    EXPECT_EQ(md5Espelho("ESPELHOECF_REGISTROA2", gravado->GetId()), md5);

    gravado->SetValor(20);
    ASSERT_TRUE(dao.Alterar(*gravado));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALOR FROM ECF_REGISTROA2").toDouble(), 20);
    // A fresh record with value 20 and no ID must give the same digest as the altered row. If
    // Alterar left the mirror alone, it would still hold the digest of 10,50 and the next check
    // would fail.
    dao.GeraMD5(registroA2(20), md5);
    EXPECT_EQ(md5Espelho("ESPELHOECF_REGISTROA2", gravado->GetId()), md5);

    // Excluir has to take the mirror along with the register, since a mirror left behind would
    // describe a row that no longer exists.
    ASSERT_TRUE(dao.Excluir(*gravado));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ECF_REGISTROA2"), 0);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ESPELHOECF_REGISTROA2"), 0);
    EXPECT_FALSE(dao.RetornaRegistro(QStringLiteral("01"), QStringLiteral("3"), QDate(2024, 3, 5), 3));
}

// The register accepts a repeated key while the mirror does not grow with it: values 10 and 5
// leave two register rows and one mirror. Code that pairs the tables by ID cannot count on finding
// a mirror for each A2 row.
TEST_F(RegistrosEcf, DoisA2DaMesmaChaveEUmSoEspelho)
{
    TEcf_registroa2Dao dao(cn.get());
    dao.Inserir(registroA2(10));
    dao.Inserir(registroA2(5));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ECF_REGISTROA2"), 2);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ESPELHOECF_REGISTROA2"), 1);
}

TEST_F(RegistrosEcf, FalhaDoA2ComOTextoDoDao)
{
    TEcf_registroa2Dao dao(cn.get());
    TEcf_registroa2 r = registroA2(1);
    r.SetCodtipodocto(QStringLiteral("33"));  // wider than its column
    try {
        dao.Inserir(r);
        // FAIL returns from the test instead of throwing, so the catch below does not swallow it.
        FAIL() << "a write that fails must raise";
    } catch (const std::exception& e) {
        // Only the fixed start of the message is compared, because what follows the reason label
        // depends on the database.
        EXPECT_TRUE(MensagemDe(e).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TEcf_registroa2Dao.\rMotivo: ")))
            << e.what();
    }
    // The refused register must not leave a mirror without its row.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ESPELHOECF_REGISTROA2"), 0);
}

// Gravar inserts or updates by company, invoice number and series, and normalises the fields on
// the way: punctuation goes from the tax numbers, a lone blank becomes empty, and a 45-character
// name is cut to 40.
TEST_F(RegistrosEcf, J1GravadoDuasVezesGuardaUmaLinhaEOsDigitos)
{
    TEcf_registroj1Dao dao(cn.get());
    TEcf_registroj1 r;
    r.SetCodempresa(QStringLiteral("01"));
    r.SetCnpj(QStringLiteral("12.345.678/0001-99"));
    r.SetCgccliente(QStringLiteral("123.456.789-09"));
    r.SetChaveacesso(QStringLiteral(" "));
    r.SetNomecliente(QString(45, QLatin1Char('N')));
    r.SetNumnotafiscal(QStringLiteral("000123"));
    r.SetSerienotafiscal(QStringLiteral("1"));
    r.SetDataemissao(QDate(2024, 3, 5));
    r.SetValortotliq(10);
    ASSERT_TRUE(dao.Gravar(r));
    // The normalising must not reach the caller's record, which keeps its punctuation after the
    // write.
    EXPECT_EQ(r.GetCnpj(), QStringLiteral("12.345.678/0001-99"));
    auto primeiro = dao.RetornaRegistro(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1"));
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->GetCnpj(), QStringLiteral("12345678000199"));
    EXPECT_EQ(primeiro->GetCgccliente(), QStringLiteral("12345678909"));
    EXPECT_TRUE(primeiro->GetChaveacesso().isEmpty());
    EXPECT_EQ(primeiro->GetNomecliente().size(), 40);
    EXPECT_EQ(primeiro->GetDataemissao(), QDate(2024, 3, 5));

    r.SetValortotliq(12);
    dao.Gravar(r);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ECF_REGISTROJ1"), 1);
    auto segundo = dao.RetornaRegistro(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1"));
    // The same ID shows the second write updated the row in place; a delete followed by an insert
    // would also leave one row but could give it a new ID.
    EXPECT_EQ(segundo->GetId(), primeiro->GetId());
    EXPECT_DOUBLE_EQ(segundo->GetValortotliq(), 12);

    dao.Excluir(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1"));
    EXPECT_FALSE(dao.RetornaRegistro(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1")));
}

TEST_F(RegistrosEcf, J2ExcluidoPorItemOuTodos)
{
    TEcf_registroj2Dao dao(cn.get());
    // The three rows share the invoice key and differ by item, so the item has to be part of the
    // key for them not to overwrite each other.
    for (const char* item : {"001", "002", "003"}) {
        TEcf_registroj2 r;
        r.SetCodempresa(QStringLiteral("01"));
        r.SetNumnotafiscal(QStringLiteral("000123"));
        r.SetSerienotafiscal(QStringLiteral("1"));
        r.SetItem(QLatin1String(item));
        r.SetDescricao(QStringLiteral("  CAFE  "));
        r.SetUnidade(QStringLiteral("PACOTE"));
        dao.Gravar(r);
    }
    auto item2 = dao.RetornaRegistro(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1"),
                                     QStringLiteral("002"));
    ASSERT_TRUE(item2);
    // The description loses its outer blanks and the unit is cut to three characters, PACOTE
    // becoming PAC.
    EXPECT_EQ(item2->GetDescricao(), QStringLiteral("CAFE"));
    EXPECT_EQ(item2->GetUnidade(), QStringLiteral("PAC"));

    dao.Excluir(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1"), QStringLiteral("002"));
    auto restantes = dao.RetornaRegistros(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1"));
    ASSERT_TRUE(restantes);
    EXPECT_EQ(restantes->Count(), 2);
    // An empty item widens the deletion to the whole invoice, so a caller meaning a single row
    // must make sure the item is filled.
    dao.Excluir(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1"), {});
    // With no rows left the result is null, not an empty list, so callers must test it before
    // asking for Count.
    EXPECT_FALSE(dao.RetornaRegistros(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1")));
}

TEST_F(RegistrosEcf, EspelhosPorId)
{
    TEspelhoecf_registroj1Dao j1(cn.get());
    TEspelhoecf_registroj1 e;
    e.SetId(7);
    e.SetMd5(QStringLiteral("A"));
    j1.Gravar(e);
    e.SetMd5(QStringLiteral("B"));
    // Gravar on an ID already stored replaces the digest, A giving way to B, where Inserir below
    // refuses the repeat.
    j1.Gravar(e);
    EXPECT_EQ(j1.RetornaEspelho(7)->GetMd5(), QStringLiteral("B"));
    j1.Excluir(7);
    EXPECT_FALSE(j1.RetornaEspelho(7));

    TEspelhoecf_registroa2Dao a2(cn.get());
    // The record filled for J1, still with ID 7 and digest B, is passed to the A2 mirror
    // unchanged.
    a2.Inserir(e);
    try {
        a2.Inserir(e);  // the ID is the key
        FAIL() << "a second mirror of one row must be refused";
    } catch (const std::exception& falha) {
        EXPECT_TRUE(MensagemDe(falha).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TEspelhoecf_registroa2Dao.\rMotivo: ")));
    }
}

}  // namespace teste_model_fiscal_pdv_registros_ecf_test
