// ICMS ST restitutions of returns to suppliers with their entry invoices:
// saved as the entry form saves them, read back with and without entries,
// deleted per document, and the four search statements over real rows; the
// ICMS credit of a credit-note invoice through the generic DAO.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms_dao.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev_dao.h"
#include "model/impostos/ressarcimento/restituicaoicmsstentdev.h"
#include "model/impostos/ressarcimento/restituicaoicmsstentdev_dao.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_ressarcimento_restituicao_st_test {

namespace {

// Exercises the restitution DAOs on real rows, from saving to searching and deleting. The filter
// below selects one document of company 01 and type 51, whatever return invoices it has; salvar
// writes a header, looks up its id and links the entry rows to it. The tests then read through the
// DAOs, or query the tables directly where the stored text or the number of rows matters. The
// search test also fills the invoice, supplier and order tables that the candidate statements draw
// on. The last test follows an ICMS credit row through insert, update and read.
TCondicaoSQL doDocumento(const char* CodPedido)
{
    return TCondicaoSQL(QStringLiteral("     RESTITUICAOICMSSTDEV.CODEMPRESA   = :EMP AND RESTITUICAOICMSSTDEV.TIPOPEDIDO   = "
                                       ":TIPO AND RESTITUICAOICMSSTDEV.CODPEDIDO = :PED"),
                        {{QStringLiteral("EMP"), QStringLiteral("01")},
                         {QStringLiteral("TIPO"), QStringLiteral("51")},
                         {QStringLiteral("PED"), QLatin1String(CodPedido)}});
}

class RestituicaoST : public TesteComBanco {
protected:
    // A new connection for each test; the DAOs built in the helpers and tests work on it, so it
    // must exist before salvar is called.
    void SetUp() override { cn = banco.novaConexao(); }

    // Saves a restitution of the document as the entry form does, with one
    // entry row per entry invoice number given; answers its id.
    int salvar(const char* CodPedido, const char* NumNfDev, const QStringList& Entradas)
    {
        TRestituicaoicmsstdev r;
        r.SetCodempresa(QStringLiteral("01"));
        r.SetTipopedido(QStringLiteral("51"));
        r.SetCodpedido(QLatin1String(CodPedido));
        r.SetNumnfdevolucao(QLatin1String(NumNfDev));
        r.SetSerienfdevolucao(QStringLiteral("1"));
        r.SetChavenfedevolucao(QStringLiteral("CHAVE-") + QLatin1String(NumNfDev));
        TRestituicaoicmsstdevDAO dao(cn.get());
        dao.Inserir(r);
        // The id is fetched with a second query on company, type, order, return invoice and
        // series, because the entry rows below need it as their link. The header must therefore be
        // inserted first.
        const int id = dao.RetornarId(QStringLiteral("01"), QStringLiteral("51"), QLatin1String(CodPedido),
                                      QLatin1String(NumNfDev), QStringLiteral("1"));
        TRestituicaoicmsstentdevDAO entradas(cn.get());
        // With no entry numbers the loop writes nothing and the header stands alone, a case the
        // tests rely on.
        for (const QString& n : Entradas) {
            TRestituicaoicmsstentdev e;
            e.SetCodempresa(QStringLiteral("01"));
            e.SetNumnfdevolucao(QLatin1String(NumNfDev));
            e.SetSerienfdevolucao(QStringLiteral("1"));
            // Passed on with its blanks, so that any trimming seen in the table was not done by
            // this helper.
            e.SetNumnfentrada(n);
            e.SetCodfornecnfentrada(QStringLiteral("000009"));
            e.SetIdrestituicaoicmsstdev(id);
            e.SetCgccpfentrada(QStringLiteral("12345678000199"));
            entradas.Inserir(e);
        }
        return id;
    }
    int contar(const char* Tabela) { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(Tabela)).toInt(); }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(RestituicaoST, SalvaLeComEntradasEExcluiPorDocumento)
{
    // The leading blank in " 123" is deliberate: a later query looks for the row as '123'.
    const int a = salvar("00000001", "000501", {QStringLiteral(" 123"), QStringLiteral("124")});
    // A second return invoice on the same document, without entries. It gives the read a header
    // with no entry rows and the deletion two headers to remove at once.
    const int b = salvar("00000001", "000502", {});
    salvar("00000002", "000600", {QStringLiteral("900")});
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);

    TRestituicaoicmsstdevDAO dao(cn.get());
    auto lista = dao.RetornarLista(doDocumento("00000001"), true);
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    // The order of the list is not assumed: the header with entries is recognised by its id, and
    // the other one is taken as its counterpart.
    const TRestituicaoicmsstdev* ra = lista->GetItem(0)->GetId() == a ? lista->GetItem(0) : lista->GetItem(1);
    const TRestituicaoicmsstdev* rb = ra == lista->GetItem(0) ? lista->GetItem(1) : lista->GetItem(0);
    EXPECT_EQ(ra->GetChavenfedevolucao(), QStringLiteral("CHAVE-000501"));
    // Entries 123 and 124 hang on this header through its id; entry 900 belongs to the other
    // document and must not turn up.
    ASSERT_TRUE(ra->GetEntradas());
    ASSERT_EQ(ra->GetEntradas()->Count(), 2);
    EXPECT_EQ(rb->GetEntradas(), nullptr);  // no entry rows: no list
    // Without entries asked, each keeps the empty list of a new restitution.
    auto semEntradas = dao.RetornarLista(doDocumento("00000001"), false);
    // A null entry list and an empty one mean different things: null when entries were asked for
    // and none exist, empty when they were not asked for.
    ASSERT_TRUE(semEntradas && semEntradas->GetItem(0)->GetEntradas());
    EXPECT_EQ(semEntradas->GetItem(0)->GetEntradas()->Count(), 0);

    // The entry number is trimmed; the other texts keep their blanks.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM RESTITUICAOICMSSTENTDEV WHERE NUMNFENTRADA = '123'")).toInt(), 1);

    // An unknown document answers false and leaves the three headers in place.
    EXPECT_FALSE(dao.Excluir(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000009")));
    EXPECT_EQ(contar("RESTITUICAOICMSSTDEV"), 3);
    // Deleting by document takes both of its return invoices, so the headers go from 3 to 1. Their
    // entries go too: 123 and 124 disappear and 900 stays.
    EXPECT_TRUE(dao.Excluir(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001")));
    EXPECT_EQ(contar("RESTITUICAOICMSSTDEV"), 1);
    EXPECT_EQ(contar("RESTITUICAOICMSSTENTDEV"), 1);  // only the other document's entry is left
    // With nothing left to match, the read gives null rather than an empty list.
    EXPECT_FALSE(dao.RetornarLista(doDocumento("00000001"), true));
}

TEST_F(RestituicaoST, EntradaGuardaBrancosDosOutrosTextos)
{
    TRestituicaoicmsstentdev e;
    e.SetNumnfentrada(QStringLiteral(" 77 "));
    e.SetCodfornecnfentrada(QStringLiteral(" 12"));
    // No header is saved in this test, so the insert has to succeed with this id alone.
    e.SetIdrestituicaoicmsstdev(1);
    TRestituicaoicmsstentdevDAO(cn.get()).Inserir(e);
    // " 77 " loses its blanks on both sides, whereas " 12" in the supplier code keeps the one in
    // front. A lookup by supplier code therefore has to use the text with its blank.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNFENTRADA FROM RESTITUICAOICMSSTENTDEV")).toString(), QStringLiteral("77"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODFORNECNFENTRADA FROM RESTITUICAOICMSSTENTDEV")).toString(),
              QStringLiteral(" 12"));
    // The object was given no id of its own, so the positive value comes from the insert.
    EXPECT_GT(banco.valor(QStringLiteral("SELECT ID FROM RESTITUICAOICMSSTENTDEV")).toInt(), 0);
}

TEST_F(RestituicaoST, IdSoDaNotaDeDevolucaoIgualEAtualizacaoPeloId)
{
    const int id = salvar("00000001", "000501", {});
    TRestituicaoicmsstdevDAO dao(cn.get());
    // The document exists, but under return invoice 000501. Asking for 000502, or below for series
    // 2, must give 0 and not the id of a neighbouring invoice; 0 is the "not found" answer.
    EXPECT_EQ(dao.RetornarId(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"),
                             QStringLiteral("000502"), QStringLiteral("1")), 0);
    EXPECT_EQ(dao.RetornarId(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"),
                             QStringLiteral("000501"), QStringLiteral("2")), 0);

    auto lista = dao.RetornarLista(doDocumento("00000001"), false);
    ASSERT_TRUE(lista);
    // This points into the list, which therefore has to stay alive until the update is done.
    TRestituicaoicmsstdev* r = lista->GetItem(0);
    r->SetChavenfedevolucao(QStringLiteral("NOVA"));
    r->SetNumnf(QStringLiteral("000501"));
    dao.Atualizar(*r);
    // Read by the id that salvar returned, which shows that the update changed that same row.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CHAVENFEDEVOLUCAO FROM RESTITUICAOICMSSTDEV WHERE ID = %1").arg(id))
                  .toString(), QStringLiteral("NOVA"));
}

TEST_F(RestituicaoST, FiltroComOuSemAPalavraWhere)
{
    salvar("00000001", "000501", {QStringLiteral("10")});
    TRestituicaoicmsstentdevDAO dao(cn.get());
    const QList<QPair<QString, QVariant>> valor{{QStringLiteral("N"), QStringLiteral("000501")}};
    // Neither the missing keyword nor the leading blanks may matter: the DAO has to supply the
    // WHERE itself.
    auto semWhere = dao.RetornarLista(TCondicaoSQL(QStringLiteral("   NUMNFDEVOLUCAO = :N"), valor));
    // Here the keyword is present in lower case. A check for upper case alone would add a second
    // WHERE and make the statement invalid.
    auto minusculo = dao.RetornarLista(TCondicaoSQL(QStringLiteral("where NUMNFDEVOLUCAO = :N"), valor));
    ASSERT_TRUE(semWhere && minusculo);
    EXPECT_EQ(semWhere->Count(), 1);
    EXPECT_EQ(minusculo->Count(), 1);
}

TEST_F(RestituicaoST, PesquisasDeNotasEEntradasGravadasECandidatas)
{
    // Runs the setup on the same connection that the searches use later.
    auto sql = [&](const QString& s) { consultaTeste::executar(cn.get(), s); };
    // The DEVCMP flag is what tells the two invoices apart: 520 is marked S and 510 N, and their
    // rows are otherwise alike except for number and order.
    sql(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DEVCMP) VALUES ('520', 'S')"));
    sql(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DEVCMP) VALUES ('510', 'N')"));
    sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000042', 'FORNECEDOR COMO CLIENTE')"));
    sql(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000009', 'DISTRIBUIDORA', '12345678000199')"));
    // A purchase return (operation 520) of two items from entry invoice 777
    // series 1, and a sale (510) that is no purchase return.
    sql(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, CODCLIENTE, TIPOPEDIDO, CODPEDIDO) "
                       "VALUES ('01', '000501', '1', '520', '00000042', '51', '00000001')"));
    sql(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, CODCLIENTE, TIPOPEDIDO, CODPEDIDO) "
                       "VALUES ('01', '000502', '1', '510', '00000042', '51', '00000002')"));
    // These keys show where a candidate's access key comes from: CHV501 is expected in the first
    // search, before any restitution is saved.
    sql(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '000501', '1', 'CHV501')"));
    sql(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '000502', '1', 'CHV502')"));
    // The returned items below name this invoice by number 777 and series 1; supplier and access
    // key of the candidate entry come from here.
    sql(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, SERIE, CODFORNEC, CHAVENFE) "
                       "VALUES ('01', '777', '1', '000009', 'CHVENT777')"));
    // The single arg call fills each %1 in the text, so pass 1 gives product 000001 with sequence
    // and item 1, and pass 2 gives 000002 with 2. Both passes name the same origin invoice.
    for (int i = 1; i <= 2; ++i)
        sql(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                           "SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
                           "TIPODOCTOORIGEM) VALUES ('01', '51', '00000001', '00000%1', '0000', %1, %1, '', 'N', "
                           "'777', '1', 'NF')")
                .arg(i));

    // Runs one of the four searches and returns its rows as text. Notas chooses between return
    // invoices and entry invoices, Gravadas between saved restitutions and candidates.
    auto linhas = [&](const TCondicaoSQL& Filtro, bool Notas, bool Gravadas) {
        TCondicaoSQL s;
        // This call only fills s with a statement and its parameters; nothing is run until the
        // query below is opened.
        TRestituicaoicmsstdevDAO(cn.get()).MontarSqlPesquisa(Filtro, Notas, Gravadas, s);
        TSQLQuery q(cn.get());
        q.SQL() = QStringList{s.Texto};
        // The values are bound by name after the text is set and before Open, since the parameters
        // belong to that text.
        for (const auto& [nome, valor] : s.Parametros)
            q.ParamByName(nome).Value = valor;
        QStringList r;
        q.Open();
        // Next has to run on each pass, or the loop would never reach the end. A search without
        // rows leaves r empty.
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int c = 0; c < q.FieldCount(); ++c)
                campos << q.Fields(c).AsString().trimmed();
            // One joined string per row lets a single comparison check the number of columns,
            // their order and their values.
            r << campos.join(QLatin1Char('|'));
        }
        q.Close();
        return r;
    };
    // This filter begins with AND, as it continues a condition the candidate statements already
    // have. The filter for saved rows further down brings its own WHERE, so the two are not
    // interchangeable.
    const TCondicaoSQL daFilial(QStringLiteral("   AND NFSAIDC.CODEMPRESA = :EMP"), {{QStringLiteral("EMP"), QStringLiteral("01")}});

    // Invoice 000502 also belongs to company 01 but is missing from the result, because its
    // operation 510 is no purchase return.
    EXPECT_EQ(linhas(daFilial, true, false),
              QStringList{QStringLiteral("01|000501|1|00000042|FORNECEDOR COMO CLIENTE|CHV501")});
    // Two returned items of the same entry invoice: one candidate.
    EXPECT_EQ(linhas(daFilial, false, false),
              QStringList{QStringLiteral("0|000009|DISTRIBUIDORA|12345678000199|01|777|000501|1|CHVENT777")});

    // From here on a restitution exists for the same return invoice and entry 777, so the searches
    // for saved rows have something to find.
    salvar("00000001", "000501", {QStringLiteral("777")});
    const TCondicaoSQL gravadas(QStringLiteral(" WHERE RESTITUICAOICMSSTDEV.CODEMPRESA = :EMP AND "
                                               "RESTITUICAOICMSSTDEV.CODPEDIDO = :PED"),
                                {{QStringLiteral("EMP"), QStringLiteral("01")}, {QStringLiteral("PED"), QStringLiteral("00000001")}});
    // The same invoice as before, but the last column now holds the key stored with the
    // restitution, CHAVE-000501, in place of CHV501.
    EXPECT_EQ(linhas(gravadas, true, true),
              QStringList{QStringLiteral("01|000501|1|00000042|FORNECEDOR COMO CLIENTE|CHAVE-000501")});
    // Compared with the candidate row, the first column is 1 instead of 0 and the last is empty:
    // salvar stores no access key for the entry, and CHVENT777 is not fetched in its place.
    EXPECT_EQ(linhas(gravadas, false, true),
              QStringList{QStringLiteral("1|000009|DISTRIBUIDORA|12345678000199|01|777|000501|1|")});
}

TEST_F(RestituicaoST, CreditoIcmsGravadoCompletadoELidoPelaNota)
{
    TNfSaidcCreditoICMSDao dao(cn.get());
    TNfSaidcCreditoICMS c;
    c.SetCodEmpresa(QStringLiteral("01"));
    c.SetTipoPedido(QStringLiteral("51"));
    c.SetCodPedido(QStringLiteral("00000001"));
    // The credit is first stored under invoice number 0 and gets its final number in the update
    // below.
    c.SetNumNF(QStringLiteral("0"));
    c.SetSerie(QStringLiteral("1"));
    c.SetDescricao(QStringLiteral("CRÉDITO DE ICMS"));
    c.SetCod_Ajuste_Reg_C197(QStringLiteral("PR10000001"));
    c.SetValor_Credito_ICMS(123.45);
    EXPECT_TRUE(dao.Inserir(&c));

    c.SetNumNF(QStringLiteral("000900"));
    // The row is located by its order, not by its invoice: the object already says 000900 while
    // the table still holds 0, so a filter on the new number would match nothing.
    const TCondicaoSQL doPedido(QStringLiteral("CodEmpresa = :E AND TipoPedido = :T AND CodPedido  = :P"),
                                {{QStringLiteral("E"), QStringLiteral("01")},
                                 {QStringLiteral("T"), QStringLiteral("51")},
                                 {QStringLiteral("P"), QStringLiteral("00000001")}});
    EXPECT_TRUE(dao.Atualizar(&c, doPedido));

    // Finding the row under 000900 proves that the update reached the table. The uneven spacing
    // and letter case of the condition must do no harm.
    auto lido = dao.Retornar(TCondicaoSQL(QStringLiteral("CodEmpresa  = :E And NumNf   = :N And Serie   = :S"),
                                          {{QStringLiteral("E"), QStringLiteral("01")},
                                           {QStringLiteral("N"), QStringLiteral("000900")},
                                           {QStringLiteral("S"), QStringLiteral("1")}}));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetDescricao(), QStringLiteral("CRÉDITO DE ICMS"));
    EXPECT_DOUBLE_EQ(lido->GetValor_Credito_ICMS(), 123.45);
    // No row has this number, and the answer is null rather than an empty credit.
    EXPECT_FALSE(dao.Retornar(TCondicaoSQL(QStringLiteral("NumNf = :N"), {{QStringLiteral("N"), QStringLiteral("1")}})));
}

}  // namespace teste_model_impostos_ressarcimento_restituicao_st_test
