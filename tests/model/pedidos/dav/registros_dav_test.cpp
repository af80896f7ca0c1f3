// The fiscal-device DAV log (D2, D3, D4 and their mirrors) against a real
// database: the record's value forms, the header record and its digest, the
// item records by the item's state, and the renumbering after an item was
// cancelled.
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/conversao_texto.h"
#include "model/pedidos/dav/grava_log.h"
#include "model/pedidos/dav/grava_log_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/dav/registros_dav_bo.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "support/banco_teste.h"
#include "support/falha.h"
#include "support/venda_dav_teste.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace teste_model_pedidos_dav_registros_dav_test {

namespace {

// Ten digits are filled up with zeros on the left to thirteen, so three zeros go before
// 1234567890. Tests pass the short form in and expect the long form back, which keeps the
// conversion itself under test.
const QString kDav = QStringLiteral("1234567890");        // a pre-sale number
const QString kNumdav = QStringLiteral("0001234567890");  // as NUMDAV keeps it

// Each row of the query as its fields' texts joined by blanks.
QStringList linhas(TSQLConnection* Conexao, const QString& Sql)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        // Fields are told apart only by their place between the blanks, so the queries below
        // select columns whose values hold no blanks themselves.
        for (int i = 0; i < q.FieldCount(); ++i)
            campos << q.Fields(i).AsString();
        r << campos.join(QLatin1Char(' '));
    }
    q.Close();
    return r;
}

// Fixture with one sale of three equal items and a fixed clock. Nothing is written to the log
// here, so each test decides which records exist before its checks.
class RegistrosDav : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The header record carries the issuer's CNPJ, and its digest is compared byte for byte,
        // so the branch needs a known number.
        banco.executar("UPDATE FILIAIS SET CGC = '11222333000181' WHERE CODEMPRESA = '01'");
        vendaDav::gravarCliente(banco);
        cn = banco.novaConexao();
        // The time part shows up in HORA_ALTERACAO of the D4 rows, while DT_INCLUSAO of a D3
        // record keeps only the date, at midnight.
        relogio::fixar(QDateTime(QDate(2026, 3, 6), QTime(14, 5, 9)));

        vendaDav::iniciar(venda, kDav);
        venda.vCabecalho->SetTipodav(QStringLiteral("P"));
        // The masks decide the decimal places a record states: "#,##0.000" gives 3 for the
        // quantity and "#,##0.00" gives 2 for the value.
        auto parametros = std::make_shared<TParamdav>();
        parametros->SetMascaraquant(QStringLiteral("#,##0.000"));
        parametros->SetMascaravalor(QStringLiteral("#,##0.00"));
        venda.vParametrosDav = parametros;
        // Sequence numbers 1 to 3 go with the product codes 000100, 000200 and 000300.
        for (int i = 1; i <= 3; ++i)
            novoItem(i, QStringLiteral("%1").arg(i * 100, 6, 10, QLatin1Char('0')));
        // This is not the sum of the items, which would be 3 x 19 = 57. VALORDAV in the header
        // record must therefore come from the sale's header.
        venda.vCabecalho->SetTotalpedido(1234.5);
    }
    void TearDown() override
    {
        // Both the item singleton and the fixed time live outside the fixture, so they would carry
        // over into the next test if they were not reset here.
        TItemBO::destruirInstancia();
        relogio::fixar({});
    }

    void novoItem(int Sequencial, const QString& Codprod)
    {
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(Codprod);
        // Seventeen characters plus the digit make 18. A record keeps the first 14, which cuts the
        // digit off, so stored references are the same for all three items and only CODPROD tells
        // them apart.
        produto->SetReferencia(QStringLiteral("REFERENCIA-LONGA-") + QString::number(Sequencial));
        produto->SetDescricao(QStringLiteral("PRODUTO %1").arg(Sequencial));
        produto->SetTipoprod(QStringLiteral("R"));
        // The two rates differ on purpose of the check: D3 expects 17, which proves that the rate
        // set by SetAliqicmspdv is the one recorded.
        produto->SetAliqicmsreg00(18);
        produto->SetAliqicmspdv(17);
        auto item = std::make_shared<TItem>();
        item->SetProduto(produto);
        item->SetSequencial(Sequencial);
        item->SetIdItem(Sequencial);
        item->SetQuantidade(2);
        item->SetUnidade(QStringLiteral("UNID"));
        // Price, discount and surcharge are per unit here: 10 - 1 + 0.5 = 9.5, or 19 for the
        // quantity of 2.
        item->SetPrecoVenda(10);
        item->SetDesconto(1);
        item->SetAcrescimo(0.5);
        // The D3 and D4 calls are handed the item without its sale, so the DAV number and the
        // masks are reached through this pointer.
        item->SetVenda(&venda);
        venda.vItens->Adiciona(item);
    }
    // The index starts at zero while the sequence starts at one, so item(1) is the item recorded
    // as NUMITEM 2.
    TItem& item(int Indice) { return *venda.vItens->GetItem(Indice); }

    std::unique_ptr<TSQLConnection> cn;
    TVenda venda;
};

}  // namespace

TEST(GravaLog, OsValoresGuardamAFormaDosRegistros)
{
    TGravaLog log;
    EXPECT_TRUE(log.GetNUMDAV().isEmpty());
    EXPECT_TRUE(log.GetCODPROD().isEmpty());

    struct Caso {
        QString numdav, coo, codprod;
        QString numdavEsperado, cooEsperado, codprodEsperado;
    };
    // Purely numeric texts are trimmed and padded with zeros: to 13 places for NUMDAV, 9 for
    // COOIMPRESSAO and 6 for CODPROD. Empty text stays empty instead of becoming zeros, and
    // product codes such as SV01 are trimmed but not padded.
    const Caso casos[] = {
        {kDav, "12", "123", kNumdav, "000000012", "000123"},
        {" 2026000000001 ", " 7", "SV01", "2026000000001", "000000007", "SV01"},
        {"", "", "P12 ", "", "", "P12"},
        {"1", "0", "ST1 ", "0000000000001", "000000000", "ST1"},
    };
    // One record serves all the cases, so the third one also proves that an empty text replaces
    // the number set before it.
    for (const Caso& c : casos) {
        log.SetNUMDAV(c.numdav);
        log.SetCOOIMPRESSAO(c.coo);
        log.SetCODPROD(c.codprod);
        EXPECT_EQ(log.GetNUMDAV(), c.numdavEsperado);
        EXPECT_EQ(log.GetCOOIMPRESSAO(), c.cooEsperado);
        EXPECT_EQ(log.GetCODPROD(), c.codprodEsperado);
    }
    // The reference is kept as given; other texts are trimmed.
    log.SetREFERENCIA(QStringLiteral(" R1 "));
    log.SetDESCRICAO(QStringLiteral(" CAFÉ "));
    EXPECT_EQ(log.GetREFERENCIA(), QStringLiteral(" R1 "));
    EXPECT_EQ(log.GetDESCRICAO(), QStringLiteral("CAFÉ"));

    EXPECT_THROW(log.SetNUMDAV(QStringLiteral("12A")), EConvertError);
    EXPECT_THROW(log.SetCOOECFFISCAL(QStringLiteral("X")), EConvertError);
    // Letters alone do not decide the refusal: SV01, P12 and ST1 pass above, but A12 does not.
    EXPECT_THROW(log.SetCODPROD(QStringLiteral("A12")), EConvertError);
}

TEST_F(RegistrosDav, RegistroD2GuardaOResumoDoSeuTextoEDepoisEAtualizado)
{
    TRegistrosDavBO bo(cn.get());
    bo.GravaRegistroD2(venda);

    // The digest covers one NAME:value line per field, in this order, with empty fields keeping
    // their line. Amounts use a comma and no thousands separator, and dates put the day first. The
    // byte C9 is the É of a single-byte encoding; UTF-8 would take two bytes and give another
    // digest.
    const QByteArray texto = "CODEMPRESA:01\r\nNUMDAV:0001234567890\r\nCNPJEMITENTE:11222333000181\r\n"
                             "NROFABRICACAOECF:\r\nMFADICIONAL:\r\nTIPOECF:\r\nMARCAECF:\r\nMODELOECF:\r\n"
                             "COOIMPRESSAO:\r\nDATADAV:05/03/2026\r\nTITULODAV:PEDIDO\r\nVALORDAV:1234,50\r\n"
                             "COOECFFISCAL:\r\nSEQUENCIALECFFISCAL:0\r\nNOMECLIENTE:JOS\xC9 DA SILVA\r\n"
                             "CNPJCLIENTE:12345678901\r\n";
    EXPECT_EQ(banco.valor("SELECT MD5 FROM ESPELHOECF_REGISTROD2 WHERE CODEMPRESA = '01' AND NUMDAV = '0001234567890'")
                  .toString(),
              QString::fromLatin1(QCryptographicHash::hash(texto, QCryptographicHash::Md5).toHex().toUpper()));
    // 30 December 1899 is day zero of Delphi's TDateTime, the value of a date that was never set.
    EXPECT_EQ(banco.valor("SELECT VERSION FROM ECF_REGISTROD2").toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(banco.valor("SELECT DATADAV FROM ECF_REGISTROD2").toDateTime(), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));

    // A quote saved again: the same row and mirror, updated.
    const QString antes = banco.valor("SELECT MD5 FROM ESPELHOECF_REGISTROD2").toString();
    // Changing the kind from P to O changes TITULODAV, a line of the digested text, so the
    // mirror's MD5 has to change with it.
    venda.vCabecalho->SetTipodav(QStringLiteral("O"));
    bo.GravaRegistroD2(venda);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ECF_REGISTROD2").toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT TITULODAV FROM ECF_REGISTROD2").toString(), QStringLiteral("ORÇAMENTO"));
    EXPECT_NE(banco.valor("SELECT MD5 FROM ESPELHOECF_REGISTROD2").toString(), antes);
}

TEST_F(RegistrosDav, RegistroD3SegueOEstadoDoItem)
{
    TRegistrosDavBO bo(cn.get());
    bo.GravaRegistroD3(item(1));

    // The lookup takes the unpadded number although the row is stored under the padded one.
    const auto gravado = TGravaLogDao(cn.get()).RetornarD3(QStringLiteral("01"), kDav, 2);
    ASSERT_TRUE(gravado);
    EXPECT_EQ(gravado->GetNUMDAV(), kNumdav);
    EXPECT_EQ(gravado->GetCODPROD(), QStringLiteral("000200"));
    EXPECT_EQ(gravado->GetUNIDADE(), QStringLiteral("UNI"));
    EXPECT_EQ(gravado->GetREFERENCIA(), QStringLiteral("REFERENCIA-LON"));  // 14 of its 18 characters
    EXPECT_DOUBLE_EQ(gravado->GetVLRDESC(), 2);      // 2 x 1
    EXPECT_DOUBLE_EQ(gravado->GetVLRACRESC(), 1);    // 2 x 0.5
    EXPECT_DOUBLE_EQ(gravado->GetTOTALLIQUIDO(), 19);  // (10 - 1 + 0.5) x 2
    EXPECT_DOUBLE_EQ(gravado->GetALIQUOTA(), 17);
    EXPECT_EQ(gravado->GetSITTRIBUT(), QStringLiteral("T"));
    EXPECT_EQ(gravado->GetCANCELADO(), QStringLiteral("N"));
    EXPECT_EQ(gravado->GetCASASDECIMAISQTDE(), 3);
    EXPECT_EQ(gravado->GetCASASDECIMAISVALOR(), 2);
    EXPECT_EQ(gravado->GetDT_INCLUSAO(), QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
    // The quantity's text has as many places as the quantity mask.
    EXPECT_TRUE(TGravaLogDao::Layout(TGravaLogDao::RegistroD3, *gravado).contains(QStringLiteral("QUANTIDADE:2,000")));

    // Saved again: updated in place, its mirror too.
    item(1).SetQuantidade(3);
    bo.GravaRegistroD3(item(1));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QUANTIDADE FROM ECF_REGISTROD3").toDouble(), 3);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ESPELHOECF_REGISTROD3 WHERE NUMITEM = 2").toInt(), 1);

    // Cancelled: the record and its mirror go.
    item(1).SetStatus(tsCancelado);
    // The caller makes the same call as before; the item's status alone turns saving into
    // deleting.
    bo.GravaRegistroD3(item(1));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ECF_REGISTROD3").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ESPELHOECF_REGISTROD3").toInt(), 0);
}

TEST_F(RegistrosDav, RegistroD4LevaOsValoresDoRegistroAnteriorOuZero)
{
    TRegistrosDavBO bo(cn.get());
    // No D3 record exists yet and no earlier one is passed, so this change is logged with quantity
    // 0.
    bo.GravaRegistroD4(item(0), TRegistrosDavBO::Alteracao, nullptr);
    bo.GravaRegistroD3(item(0));
    // Read before the quantity changes, so it still holds 2 when the item already says 5. The
    // exclusion must log that 2, whereas the inclusion, without an earlier record, logs the item's
    // 5.
    const std::unique_ptr<TGravaLog> anterior = bo.RetornaRegistroD3(QStringLiteral("01"), kDav, QStringLiteral("000100"));
    ASSERT_TRUE(anterior);
    item(0).SetQuantidade(5);
    bo.GravaRegistroD4(item(0), TRegistrosDavBO::Exclusao, anterior.get());
    bo.GravaRegistroD4(item(0), TRegistrosDavBO::Inclusao, nullptr);

    // The left join keeps a D4 row even if its mirror is absent, so a lost mirror shows as a
    // missing length and not as a missing row. An MD5 in hexadecimal has 32 characters.
    const QStringList linhasD4 = linhas(cn.get(), QStringLiteral(
        "SELECT D.ID, D.TIPOALTERACAO, D.QUANTIDADE, D.HORA_ALTERACAO, CHAR_LENGTH(E.MD5) FROM ECF_REGISTROD4 D "
        "LEFT JOIN ESPELHOECF_REGISTROD4 E ON E.ID = D.ID ORDER BY D.ID"));
    EXPECT_EQ(linhasD4, (QStringList{"1 A 0 14:05:09 32", "2 E 2 14:05:09 32", "3 I 5 14:05:09 32"}));
}

TEST_F(RegistrosDav, CancelarOSegundoDeTresRenumeraItensERegistrosD3)
{
    // The stored lines start at sequences 10, 20 and 30, so the 1,2,3 expected at the end can only
    // come from renumbering.
    for (int i = 1; i <= 3; ++i)
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, CANCELADO, PRECOUNIT, "
                                      "QUANTIDADE) VALUES ('01', '55', '00000042', '00000001', '%1', '0000', %2, %2, "
                                      "'', '', '%3', 10, 2)")
                           .arg(i * 100, 6, 10, QLatin1Char('0'))
                           .arg(i * 10)
                           .arg(QLatin1String(i == 2 ? "S" : "N")));
    TRegistrosDavBO bo(cn.get());
    for (int i = 0; i < 3; ++i)
        bo.GravaRegistroD3(item(i));
    // Only the status changes here, and GravaRegistroD3 is not called again, so the adjustment
    // itself must remove the cancelled item's record.
    item(1).SetStatus(tsCancelado);

    ASSERT_TRUE(bo.AjustaSequencialItens(venda));

    EXPECT_EQ(item(0).GetSequencial(), 1);
    // In memory the cancelled item leaves the count with -1 and the third moves up to 2. In
    // PEDIDOI, by contrast, the cancelled line still takes a number.
    EXPECT_EQ(item(1).GetSequencial(), -1);
    EXPECT_EQ(item(2).GetSequencial(), 2);
    EXPECT_EQ(venda.vItens->GetUltimoSequencial(), 2);
    // The join includes NUMITEM, so a record appears only if its mirror was renumbered to the same
    // number. The values differ from those GravaRegistroD3 writes for the same item, which are 2
    // for the discount and 19 for the total.
    const QStringList linhasD3 = linhas(cn.get(), QStringLiteral(
        "SELECT D.NUMITEM, D.CODPROD, D.REFERENCIA, D.VLRDESC, D.TOTALLIQUIDO FROM ECF_REGISTROD3 D "
        "JOIN ESPELHOECF_REGISTROD3 E ON E.CODEMPRESA = D.CODEMPRESA AND E.NUMDAV = D.NUMDAV "
        "AND E.NUMITEM = D.NUMITEM ORDER BY D.NUMITEM"));
    // Renumbered records take the discount per unit and the item's own net
    // total.
    EXPECT_EQ(linhasD3, (QStringList{"1 000100 REFERENCIA-LON 1 18,5", "2 000300 REFERENCIA-LON 1 18,5"}));
    EXPECT_EQ(banco.valor("SELECT LIST(SEQUENCIA) FROM (SELECT SEQUENCIA FROM PEDIDOI ORDER BY ID_ITEM)").toString(),
              QStringLiteral("1,2,3"));

    // A billed DAV renumbers its items but keeps no D3 records.
    venda.vTipoDAV = 10;
    ASSERT_TRUE(bo.AjustaSequencialItens(venda));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ECF_REGISTROD3").toInt(), 0);
}

TEST_F(RegistrosDav, FalhasDosRegistrosDizemQualRegistro)
{
    TRegistrosDavBO bo(cn.get());
    // A number with letters does not fit NUMDAV, whose setter refuses such text, so both records
    // fail and each must name itself ahead of the cause.
    venda.vCabecalho->SetId_davpv(QStringLiteral("DAV1"));
    EXPECT_TRUE(falha([&] { bo.GravaRegistroD2(venda); }).startsWith(QStringLiteral("Erro ao gravar registro D2.\r")));
    EXPECT_TRUE(falha([&] { bo.GravaRegistroD3(item(0)); }).startsWith(QStringLiteral("Erro ao gravar registro D3.\r")));
}

}  // namespace teste_model_pedidos_dav_registros_dav_test
