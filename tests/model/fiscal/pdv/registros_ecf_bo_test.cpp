// The J1 and J2 registers of issued invoices: built from a stored invoice,
// their mirror digests checked against MD5s this test computes itself from
// fixed registers, removed and cancelled.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/pdv/ecf_registroj_dao.h"
#include "model/fiscal/pdv/registros_ecf_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace teste_model_fiscal_pdv_registros_ecf_bo_test {

namespace {

// Builds the J1 and J2 registers of an invoice through TRegistrosECFBO and checks the stored
// fields, the mirror digests, rebuilding, cancelling and removal. The expected digests come from
// md5DasLinhasJ, which ends every line with CR LF, the last one included, encodes the text as
// Latin-1 and gives the MD5 in upper-case hexadecimal. The tests write a source invoice with nota,
// call the singleton and then read the register and mirror tables. The values that SetUp stores
// for branch, products and decimals feed the expected lines, so changing one changes the digests.
QString md5DasLinhasJ(const QStringList& Linhas)
{
    QByteArray texto;
    for (const QString& l : Linhas)
        texto += l.toLatin1() + "\r\n";
    return QString::fromLatin1(QCryptographicHash::hash(texto, QCryptographicHash::Md5).toHex().toUpper());
}

class RegistrosEcfBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // Series U of an invoice becomes '7' in the registers and series D becomes '8'. The
        // punctuation of the CNPJ is deliberate data: the digest keeps it and the stored register
        // does not.
        banco.executar("UPDATE FILIAIS SET CGC = '12.345.678/0001-99', SERIESINTEGRA = '7', SERIESINTEGRAD = '8', "
                       "REGIMETRIBUTARIO = 'N' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'MARIA', '123.456.789-09')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000000', 'CONSUMIDOR', '000')");
        // The second description starts with a space, so the two join as "CAFE 500G". Tax code 060
        // differs from the code on the invoice item, which lets the 5929 cases show which of the
        // two was used.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, TIPOPROD, CODTRIBUT00) "
                       "VALUES ('000123', 'CAFE', ' 500G', 'R', '060')");
        // CSOSN 0400 is the product's own code, expected for CFOP 5929 under the Simples regime.
        banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, CODCSOSN) VALUES ('000123', '0400')");
        // This is the product with a reference. With IMPRIMEREFERENCIA 'R' its register shows
        // REF-1, while 000123, which has none, shows its code.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, TIPOPROD) "
                       "VALUES ('000124', 'ACUCAR', 'REF-1', 'R')");
        banco.executar("INSERT INTO PARAMECF (CODEMPRESA, IMPRIMEREFERENCIA) VALUES ('01', 'R')");
        // These decimals appear in the J2 lines as CASASDECQUANT:3 and CASASDECVALOR:2.
        banco.executar("UPDATE PARATLM SET DECIMAISQTDEDIGNF = 3");
        banco.executar("UPDATE PARAFAT SET DECIMAISPRECODIGNF = 2");
    }
    // Both objects are singletons that would outlive the test. The registers' object goes first,
    // while the session still exists.
    void TearDown() override
    {
        TRegistrosECFBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // Invoice 000123 of branch 01: total 100, discount 5 on the header and 2
    // + 3 on the items, other expenses 2.5.
    void nota(const char* Serie = "1", const char* Cliente = "00000001")
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO, TIPOPEDIDO, "
                                      "DT_EMISSAO, TOTALNF, DESCONTOVLR, OUTRASDESPESAS) VALUES ('01', '000123', '%1', "
                                      "'%2', 'N', '51', '2024-03-05', 100, 5, 2.5)")
                           .arg(QLatin1String(Serie), QLatin1String(Cliente)));
        // The header keeps series "1" but the items keep "01", so building the registers has to
        // match both spellings of one series. A letter such as "U" is the same in both tables.
        const QString serieItens = QLatin1String(Serie) == QLatin1String("1") ? QStringLiteral("01") : QLatin1String(Serie);
        // Quantity 2 at 12.5 is 25, and less TOTDESCITEM 0.25 it is 24.75, the net total expected
        // in J2. The expected item discount, 1.25, equals DESCRATEADO 1 plus TOTDESCITEM 0.25.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "TIPOPEDIDO, QUANTIDADE, PRECOUNIT, DESCONTOVLR, DESCRATEADO, TOTDESCITEM, ALIQICM, "
                                      "CFOP, CODTRIBUT, UNIDADESAIDA) VALUES ('01', '000123', '%1', '000123', '0000', 1, "
                                      "'51', 2, 12.5, 2, 1, 0.25, 18, '5102', '000', 'PCT')")
                           .arg(serieItens));
        // Rate 0 with tax code 040 sends this item to the exempt totalizer I1, while the first
        // one, at 18, gets T1800.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "TIPOPEDIDO, QUANTIDADE, PRECOUNIT, DESCONTOVLR, DESCRATEADO, TOTDESCITEM, ALIQICM, "
                                      "CFOP, CODTRIBUT, UNIDADESAIDA) VALUES ('01', '000123', '%1', '000124', '0000', 2, "
                                      "'51', 1, 80, 3, 0, 0, 0, '5102', '040', 'UN')")
                           .arg(serieItens));
    }
    QVariant valor(const QString& Sql) const { return banco.valor(Sql); }
    // The join on ID returns a digest only when the mirror belongs to a register that exists. The
    // query reads a single value, so it expects one J1 row in the table.
    QString espelhoJ1() const
    {
        return valor("SELECT E.MD5 FROM ESPELHOECF_REGISTROJ1 E JOIN ECF_REGISTROJ1 R ON R.ID = E.ID").toString();
    }

    ConexaoDosParametros conexaoParametros;
};

}  // namespace

TEST_F(RegistrosEcfBO, DigestosDeRegistrosFixos)
{
    TEcf_registroj1 j1;
    // The branch code is set but has no line in the digest.
    j1.SetCodempresa(QStringLiteral("01"));
    j1.SetCnpj(QStringLiteral("12.345.678/0001-99"));
    j1.SetDataemissao(QDate(2024, 3, 5));
    // Numbers use a dot for thousands and a comma for decimals, without padding: 1234.5 gives
    // 1.234,5. Below one the leading zero is dropped, so 0.25 gives ,25, and zero gives an empty
    // text.
    j1.SetSubtotal(1234.5);
    j1.SetDescsubtotal(0.25);
    j1.SetIndtipodesc(QStringLiteral("V"));
    j1.SetAcrescsubtotal(0);
    // A single space is kept, so the line ends in a space after the colon. That makes a different
    // digest from an empty value, as in the CGCCLIENTE line, whose field is never set.
    j1.SetIndtipoacresc(QStringLiteral(" "));
    j1.SetValortotliq(1234567.891);
    j1.SetIndcancelamento(QStringLiteral("N"));
    j1.SetValorcancacresc(0.5);
    j1.SetOrdemdescacresc(QStringLiteral("D"));
    // The name is longer than 40 characters, and the digest takes the first 40, ending in "E MEL".
    j1.SetNomecliente(QStringLiteral("JOSE DA SILVA SAURO DE ALBUQUERQUE E MELLO NETO"));
    j1.SetNumnotafiscal(QStringLiteral("000123"));
    j1.SetSerienotafiscal(QStringLiteral("1"));
    j1.SetChaveacesso(QStringLiteral(" "));
    j1.SetTipodoc(QStringLiteral("1"));
    QString md5;
    TRegistrosECFBO::getInstancia()->GeraMD5J1(j1, md5);
    // The names and the order of the lines are part of the digest, so moving or renaming one
    // changes the result.
    EXPECT_EQ(md5, md5DasLinhasJ({"CNPJ:12.345.678/0001-99", "DATAEMISSAO:05/03/2024", "SUBTOTAL:1.234,5",
                                  "DESCSUBTOTAL:,25", "INDTIPODESC:V", "ACRESCSUBTOTAL:", "INDTIPOACRESC: ",
                                  "VALORTOTLIQ:1.234.567,891", "INDCANCELAMENTO:N", "VALORCANCACRESC:,5",
                                  "ORDEMDESCACRESC:D", "NOMECLIENTE:JOSE DA SILVA SAURO DE ALBUQUERQUE E MEL",
                                  "CGCCLIENTE:", "NUMNOTAFISCAL:000123", "SERIENOTAFISCAL:1", "CHAVEACESSO: ",
                                  "TIPODOC:1"}));

    TEcf_registroj2 j2;
    // Here the CNPJ has digits only and the digest shows it so: the value goes in as given,
    // neither punctuated nor stripped.
    j2.SetCnpj(QStringLiteral("12345678000199"));
    j2.SetDataemissao(QDate(2024, 12, 31));
    j2.SetItem(QStringLiteral("001"));
    j2.SetCodprod(QStringLiteral("000123"));
    j2.SetDescricao(QStringLiteral("CAFE 500G"));
    j2.SetQuantidade(1000);
    j2.SetUnidade(QStringLiteral("PCT"));
    // All five decimals enter the digest, 12,34567, although CASASDECVALOR says 2. That field is
    // just another line and does not round the price.
    j2.SetValorunit(12.34567);
    j2.SetDescitem(0);
    j2.SetAcrescitem(0);
    j2.SetValortotliq(12345.67);
    j2.SetTotalizadorparc(QStringLiteral("T1800"));
    j2.SetCasasdecquant(3);
    j2.SetCasasdecvalor(2);
    j2.SetNumnotafiscal(QStringLiteral("000123"));
    j2.SetSerienotafiscal(QStringLiteral("1"));
    j2.SetChaveacesso(QStringLiteral("35240312345678000199550010000001231000001233"));
    j2.SetTipodoc(QStringLiteral("2"));
    // The same output variable is used again, so its J1 digest has to be replaced, not added to.
    TRegistrosECFBO::getInstancia()->GeraMD5J2(j2, md5);
    EXPECT_EQ(md5, md5DasLinhasJ({"CNPJ:12345678000199", "DATAEMISSAO:31/12/2024", "ITEM:001", "CODPROD:000123",
                                  "DESCRICAO:CAFE 500G", "QUANTIDADE:1.000", "UNIDADE:PCT", "VALORUNIT:12,34567",
                                  "DESCITEM:", "ACRESCITEM:", "VALORTOTLIQ:12.345,67", "TOTALIZADORPARC:T1800",
                                  "CASASDECQUANT:3", "CASASDECVALOR:2", "NUMNOTAFISCAL:000123", "SERIENOTAFISCAL:1",
                                  "CHAVEACESSO:35240312345678000199550010000001231000001233", "TIPODOC:2"}));
}

TEST_F(RegistrosEcfBO, RegistrosDeUmaNotaComSeusEspelhos)
{
    nota();
    // The call takes the invoice's series, "1", but the registers are stored and looked up under
    // "01".
    TRegistrosECFBO::getInstancia()->GeraRegistrosNota(QStringLiteral("01"), QStringLiteral("000123"),
                                                       QStringLiteral("1"));

    std::unique_ptr<TSQLConnection> cn = banco.novaConexao();
    auto j1 = TEcf_registroj1Dao(cn.get()).RetornaRegistro(QStringLiteral("01"), QStringLiteral("000123"),
                                                           QStringLiteral("01"));
    ASSERT_TRUE(j1);
    // The stored CNPJ has lost its punctuation, while the digest below still has it.
    EXPECT_EQ(j1->GetCnpj(), QStringLiteral("12345678000199"));
    // The amounts balance: 107.5 less the discounts of 10, plus the expenses of 2.5, gives the net
    // 100. The 10 is the header's 5 plus 2 and 3 from the items.
    EXPECT_DOUBLE_EQ(j1->GetSubtotal(), 107.5);
    EXPECT_DOUBLE_EQ(j1->GetDescsubtotal(), 10);
    // The missing key is stored as empty but enters the digest as one space, so a digest worked
    // out from the stored row would not match this one.
    EXPECT_TRUE(j1->GetChaveacesso().isEmpty());
    // The digest is of the register as built, before the stored columns were cut.
    EXPECT_EQ(espelhoJ1(),
              md5DasLinhasJ({"CNPJ:12.345.678/0001-99", "DATAEMISSAO:05/03/2024", "SUBTOTAL:107,5", "DESCSUBTOTAL:10",
                             "INDTIPODESC:V", "ACRESCSUBTOTAL:2,5", "INDTIPOACRESC:V", "VALORTOTLIQ:100",
                             "INDCANCELAMENTO:N", "VALORCANCACRESC:", "ORDEMDESCACRESC:D", "NOMECLIENTE:MARIA",
                             "CGCCLIENTE:123.456.789-09", "NUMNOTAFISCAL:000123", "SERIENOTAFISCAL:01",
                             "CHAVEACESSO: ", "TIPODOC:1"}));

    auto j2 = TEcf_registroj2Dao(cn.get()).RetornaRegistros(QStringLiteral("01"), QStringLiteral("000123"),
                                                            QStringLiteral("01"));
    ASSERT_TRUE(j2);
    ASSERT_EQ(j2->Count(), 2);
    // The rows may come in either order, so each is picked by its item number.
    const TEcf_registroj2* cafe = j2->Get(0)->GetItem() == QLatin1String("001") ? j2->Get(0) : j2->Get(1);
    const TEcf_registroj2* acucar = cafe == j2->Get(0) ? j2->Get(1) : j2->Get(0);
    EXPECT_EQ(acucar->GetItem(), QStringLiteral("002"));
    EXPECT_EQ(acucar->GetCodprod(), QStringLiteral("REF-1"));     // the reference, as the branch prints it
    EXPECT_EQ(acucar->GetTotalizadorparc(), QStringLiteral("I1"));  // zero rate, CST 040
    EXPECT_EQ(cafe->GetCodprod(), QStringLiteral("000123"));      // no reference: the code
    // The mirror is found by the ID of its register. Quantity 2 and price 12.5 appear as 2 and
    // 12,5, without zeros to fill the configured decimals.
    EXPECT_EQ(valor(QStringLiteral("SELECT MD5 FROM ESPELHOECF_REGISTROJ2 WHERE ID = %1").arg(cafe->GetId())).toString(),
              md5DasLinhasJ({"CNPJ:12.345.678/0001-99", "DATAEMISSAO:05/03/2024", "ITEM:001", "CODPROD:000123",
                             "DESCRICAO:CAFE 500G", "QUANTIDADE:2", "UNIDADE:PCT", "VALORUNIT:12,5", "DESCITEM:1,25",
                             "ACRESCITEM:", "VALORTOTLIQ:24,75", "TOTALIZADORPARC:T1800", "CASASDECQUANT:3",
                             "CASASDECVALOR:2", "NUMNOTAFISCAL:000123", "SERIENOTAFISCAL:01", "CHAVEACESSO: ",
                             "TIPODOC:1"}));

    // Built again: the same rows, replaced.
    TRegistrosECFBO::getInstancia()->GeraRegistrosNota(QStringLiteral("01"), QStringLiteral("000123"),
                                                       QStringLiteral("1"));
    // The second run must not add to the first: one header, two items and two item mirrors remain,
    // so the old mirrors were replaced along with their registers.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ECF_REGISTROJ1").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ECF_REGISTROJ2").toInt(), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ESPELHOECF_REGISTROJ2").toInt(), 2);
}

TEST_F(RegistrosEcfBO, SerieChaveEClienteDoJ1)
{
    // TIPODOC follows the complement that exists: "1" with none, "2" with a row in COMPLNFE and
    // "3" with one in COMPLNFCE. Customer 00000000 is stored as CONSUMIDOR, but the register
    // leaves the name empty. The NFC-e key is stored with a hyphen, which the register drops.
    struct Caso {
        const char* nome;
        const char* serie;
        const char* cliente;
        const char* complemento;  // SQL of a complement of the invoice, or nothing
        const char* serieRegistro;
        const char* tipodoc;
        const char* chave;
        const char* nomeCliente;
    } casos[] = {
        {"série U: série de integração", "U", "00000001", nullptr, "7", "1", "", "MARIA"},
        {"série D: a outra série de integração", "D", "00000001", nullptr, "8", "1", "", "MARIA"},
        {"consumidor avulso", "1", "00000000", nullptr, "01", "1", "", ""},
        {"NF-e", "1", "00000001",
         "INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '000123', '01', "
         "'35240312345678000199550010000001231000001233')",
         "01", "2", "35240312345678000199550010000001231000001233", "MARIA"},
        {"NFC-e", "1", "00000001",
         "INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, CHAVEACESSO) VALUES ('01', '000123', '01', "
         "'352403123456780001996500100000012310-00001236')",
         "01", "3", "35240312345678000199650010000001231000001236", "MARIA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share the number 000123, and the queries below name no invoice, so the rows of
        // the previous case have to be removed.
        for (const char* t : {"NFSAIDC", "NFSAIDI", "COMPLNFE", "COMPLNFCE", "ECF_REGISTROJ1", "ECF_REGISTROJ2"})
            banco.executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        nota(c.serie, c.cliente);
        if (c.complemento)
            banco.executar(QLatin1String(c.complemento));
        // The invoice is asked for by its own series, such as "U", and the register must then show
        // the converted one, "7".
        TRegistrosECFBO::getInstancia()->GeraRegistrosNota(QStringLiteral("01"), QStringLiteral("000123"),
                                                           QLatin1String(c.serie));
        EXPECT_EQ(valor("SELECT SERIENOTAFISCAL FROM ECF_REGISTROJ1").toString(), QLatin1String(c.serieRegistro));
        EXPECT_EQ(valor("SELECT TIPODOC FROM ECF_REGISTROJ1").toString(), QLatin1String(c.tipodoc));
        // COALESCE makes a NULL and an empty text compare alike, so the cases need just "" for a
        // missing key or name.
        EXPECT_EQ(valor("SELECT COALESCE(CHAVEACESSO, '') FROM ECF_REGISTROJ1").toString(), QLatin1String(c.chave));
        EXPECT_EQ(valor("SELECT COALESCE(NOMECLIENTE, '') FROM ECF_REGISTROJ1").toString(),
                  QLatin1String(c.nomeCliente));
        // The item registers must carry the same converted series and document type as the header;
        // both items of the invoice are counted.
        const QString itensDaNota = QStringLiteral("SELECT COUNT(*) FROM ECF_REGISTROJ2 WHERE SERIENOTAFISCAL = '%1' "
                                                   "AND TIPODOC = '%2'")
                                        .arg(QLatin1String(c.serieRegistro), QLatin1String(c.tipodoc));
        EXPECT_EQ(valor(itensDaNota).toInt(), 2);
    }
}

TEST_F(RegistrosEcfBO, TotalizadorParcialDoItem)
{
    // A rate above zero gives a letter and the rate times 100 in four digits: 12.5 gives T1250,
    // and 7 on a service gives S0700. At zero the tax code decides, or the CSOSN under regime "S":
    // tax code 040 with CSOSN 0500 gives F1, not I1. CFOP 5929 takes the rate and codes from the
    // product, so rate 12 there gives T1200 and without a rate 060 gives F1.
    struct Caso {
        const char* nome;
        double aliquota;
        const char* cfop;
        const char* regime;
        const char* cst;
        const char* csosn;
        const char* tipoprod;
        double aliquotaPdv;
        const char* totalizador;
    } casos[] = {
        {"alíquota de 18", 18, "5102", "N", "000", "", "R", 0, "T1800"},
        {"alíquota de 12,5", 12.5, "5102", "N", "000", "", "R", 0, "T1250"},
        {"serviço a 7", 7, "5102", "N", "000", "", "S", 0, "S0700"},
        {"CST 040", 0, "5102", "N", "040", "", "R", 0, "I1"},
        {"CST 060", 0, "5102", "N", "060", "", "R", 0, "F1"},
        {"outro CST", 0, "5102", "N", "041", "", "R", 0, "N1"},
        {"Simples com CSOSN 0500", 0, "5102", "S", "040", "0500", "R", 0, "F1"},
        {"Simples com CSOSN 0400", 0, "5102", "S", "060", "0400", "R", 0, "I1"},
        {"5929 com alíquota do PDV", 0, "5929", "N", "000", "", "R", 12, "T1200"},
        {"5929: CST do produto", 0, "5929", "N", "000", "", "R", 0, "F1"},         // CODTRIBUT00 060
        {"5929 no Simples: CSOSN do produto", 0, "5929", "S", "000", "", "R", 0, "I1"},  // detail 0400
    };
    // One invoice serves all the cases. Each pass changes the branch, the product and item 1, then
    // builds the registers again over the previous ones.
    nota();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = '%1'").arg(QLatin1String(c.regime)));
        banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = '%1', ALIQICMSPDV = %2 WHERE CODPROD = '000123'")
                           .arg(QLatin1String(c.tipoprod))
                           .arg(c.aliquotaPdv));
        // The number is put in with a decimal point whatever the system's language, so 12.5 stays
        // valid SQL. It takes %1, and the three texts then take %2 to %4.
        banco.executar(QStringLiteral("UPDATE NFSAIDI SET ALIQICM = %1, CFOP = '%2', CODTRIBUT = '%3', CODCSOSN = '%4' "
                                      "WHERE ID_ITEM = 1")
                           .arg(c.aliquota)
                           .arg(QLatin1String(c.cfop), QLatin1String(c.cst), QLatin1String(c.csosn)));
        TRegistrosECFBO::getInstancia()->GeraRegistrosNota(QStringLiteral("01"), QStringLiteral("000123"),
                                                           QStringLiteral("1"));
        // Rebuilding replaces the rows, so item 001 has a single register and this reads the
        // result of the current case.
        EXPECT_EQ(valor("SELECT TOTALIZADORPARC FROM ECF_REGISTROJ2 WHERE ITEM = '001'").toString(),
                  QLatin1String(c.totalizador));
    }
}

TEST_F(RegistrosEcfBO, TotalizadorPorCodigoExato)
{
    TRegistrosECFBO* bo = TRegistrosECFBO::getInstancia();
    // Codes are compared as they are, with no trimming or zero filling: "40" and " 040" are not
    // "040" and fall to N1, as does an empty code.
    const QList<QPair<QString, QString>> casos{{"0400", "I1"}, {"040", "I1"}, {"0500", "F1"}, {"060", "F1"},
                                               {"40", "N1"},   {" 040", "N1"}, {"", "N1"},    {"000", "N1"}};
    for (const auto& [codigo, esperado] : casos)
        EXPECT_EQ(bo->RetornaTotalizadorParcial(codigo), esperado) << codigo.toStdString();
}

TEST_F(RegistrosEcfBO, ExclusaoECancelamento)
{
    TRegistrosECFBO* bo = TRegistrosECFBO::getInstancia();
    // Cancelling an invoice that has no register raises nothing and creates no row.
    bo->CancelaNota(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("01"));  // nothing to cancel
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ECF_REGISTROJ1").toInt(), 0);
    // Zero means that there is no register, which is why a real one is required to have an ID
    // above zero further down.
    EXPECT_EQ(bo->RetornaIdJ1(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("01")), 0);

    nota("U");
    // The registers are built from invoice series "U" and from here on are known by series "7",
    // the one that the lookups and the cancellation take.
    bo->GeraRegistrosNota(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("U"));
    const int id = bo->RetornaIdJ1(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("7"));
    ASSERT_GT(id, 0);

    bo->CancelaNota(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("7"));
    EXPECT_EQ(valor("SELECT INDCANCELAMENTO FROM ECF_REGISTROJ1").toString(), QStringLiteral("S"));
    // Cancelling changes the row in place: the ID stays the same, so the mirror still joins to it.
    EXPECT_EQ(bo->RetornaIdJ1(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("7")), id);
    std::unique_ptr<TSQLConnection> cn = banco.novaConexao();
    auto cancelado = TEcf_registroj1Dao(cn.get()).RetornaRegistro(QStringLiteral("01"), QStringLiteral("000123"),
                                                                  QStringLiteral("7"));
    QString md5;
    // After a cancellation the mirror matches a digest worked out from the register as read back
    // from the table. When first built, it is taken from the values before they are cut for
    // storage.
    bo->GeraMD5J1(*cancelado, md5);
    EXPECT_EQ(espelhoJ1(), md5);

    // The stored series "U" is not the register's.
    bo->ExcluiRegistroJ1(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("U"));
    bo->ExcluiRegistrosJ2(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("U"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ECF_REGISTROJ1").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ECF_REGISTROJ2").toInt(), 2);

    // With the register's own series the rows go, and their mirrors go with them: all four tables
    // end up empty.
    bo->ExcluiRegistroJ1(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("7"));
    bo->ExcluiRegistrosJ2(QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("7"));
    for (const char* t : {"ECF_REGISTROJ1", "ECF_REGISTROJ2", "ESPELHOECF_REGISTROJ1", "ESPELHOECF_REGISTROJ2"})
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)).toInt(), 0) << t;
}

}  // namespace teste_model_fiscal_pdv_registros_ecf_bo_test
