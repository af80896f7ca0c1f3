// Serial numbers: the rows, the readers of a document's serials, the
// reservation marks (that two stations cannot both take one serial) and the
// serial stock view.
#include "core/datas/datas.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/movimento/estoque_serie.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>
#include <memory>

namespace teste_model_estoque_series_contser_dao_test {

namespace {

// Midnight, the same day serie() uses by default.
const QDateTime kDia(QDate(2026, 3, 10), QTime(0, 0));

// Each test gets a fresh connection and DAO. Rows are written through the DAO and checked with
// plain SQL or with its own readers.
class Seriais : public TesteComBanco {
protected:
    void SetUp() override
    {
        // A locked row fails after a second instead of the installation's minute.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        // Opened after the ini is written, so the short lock wait is in place for this connection
        // and for the ones the tests open later.
        cn = banco.novaConexao();
        dao = std::make_unique<TContserDaoImpl>(cn.get());
    }

    // Builds a row without writing it. Product 000001 and company 01 are fixed, which is why the
    // readers are called with them. Atual goes to MOVATUAL, where "S" marks the serial's current
    // row, and Dia is a day of March 2026, used to give a serial a history.
    static std::unique_ptr<TContser> serie(const char* Numero, const char* Tipo, const char* Documento,
                                           const char* Atual = "S", int Dia = 10)
    {
        auto c = std::make_unique<TContser>();
        c->SetNumserie(QLatin1String(Numero));
        c->SetCodprod(QStringLiteral("000001"));
        c->SetCodempresa(QStringLiteral("01"));
        c->SetTipomov(QLatin1String(Tipo));
        c->SetDocumento(QLatin1String(Documento));
        c->SetCodigoagente(QStringLiteral("0001"));
        c->SetMovatual(QLatin1String(Atual));
        c->SetDt_movimento(QDateTime(QDate(2026, 3, Dia), QTime(0, 0)));
        c->SetValor(150.5);
        c->SetDefeituoso(QStringLiteral("N"));
        return c;
    }
    // ASSERT_TRUE returns only from this helper: a failed insert marks the test as failed, but the
    // test body carries on.
    void gravar(const char* Numero, const char* Tipo, const char* Documento, const char* Atual = "S", int Dia = 10)
    {
        ASSERT_TRUE(dao->Inserir(*serie(Numero, Tipo, Documento, Atual, Dia)));
    }
    // Asks the database helper, so the expectation does not depend on the DAO readers being
    // tested.
    QVariant valor(const QString& sql) { return banco.valor(sql); }

    std::unique_ptr<TSQLConnection> cn;
    // Holds the raw pointer of cn, so it is declared after it and destroyed first.
    std::unique_ptr<TContserDaoImpl> dao;
};

TEST_F(Seriais, GravaELeLinhasComNulosEDatasZero)
{
    auto c = serie("S1", "01", "NF1");
    c->SetDatagarantia(QDateTime(QDate(2027, 3, 10), QTime(0, 0)));
    c->SetSequencia(3);
    c->SetUltimomov(7);
    c->SetId_Item(4);
    c->SetCodpedido(QStringLiteral("P1"));
    ASSERT_TRUE(dao->Inserir(*c));
    gravar("S2", "01", "NF1");

    // Empty blocking and reservation texts are NULL; no warranty is NULL.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONTSER WHERE MOTIVOBLOQUEIO IS NULL AND USUARIOBLOQUEIO IS NULL "
                    "AND TIPODOCRESERVA IS NULL AND DOCTORESERVA IS NULL").toInt(), 2);
    EXPECT_TRUE(valor("SELECT DATAGARANTIA FROM CONTSER WHERE NUMSERIE = 'S2'").isNull());
    EXPECT_EQ(valor("SELECT CODPEDIDO FROM CONTSER WHERE NUMSERIE = 'S2'").toString(), QString());

    auto lido = dao->RetornaSerieAtual("01", "000001", "S1");
    ASSERT_TRUE(lido);
    // The trim makes padding from the column irrelevant here; the results of SeriesLivresParaItem
    // are compared exactly as returned.
    EXPECT_EQ(lido->GetNumserie().trimmed(), QStringLiteral("S1"));
    EXPECT_EQ(lido->GetDatagarantia().date(), QDate(2027, 3, 10));
    EXPECT_EQ(lido->GetSequencia(), 3);
    EXPECT_EQ(lido->GetUltimomov(), 7);
    EXPECT_EQ(lido->GetId_Item(), 4);
    EXPECT_DOUBLE_EQ(lido->GetValor(), 150.5);
    // A NULL warranty is read back as the zero date, so callers have to test it with ehDataZero
    // and not for a null date.
    EXPECT_TRUE(datas::ehDataZero(dao->RetornaSerieAtual("01", "000001", "S2")->GetDatagarantia()));
    // An unknown serial, or a known one under another company, gives a null pointer and no
    // exception.
    EXPECT_FALSE(dao->RetornaSerieAtual("01", "000001", "S9"));
    EXPECT_FALSE(dao->RetornaSerieAtual("02", "000001", "S1"));

    // Updating the row by its key; a row that is not there writes nothing.
    lido->SetMotivobloqueio(QStringLiteral("Avaria"));
    lido->SetDatabloqueio(kDia);
    ASSERT_TRUE(dao->Atualizar(*lido));
    EXPECT_EQ(valor("SELECT MOTIVOBLOQUEIO FROM CONTSER WHERE NUMSERIE = 'S1'").toString(), QStringLiteral("Avaria"));
    // S9 was never inserted. A missing row makes Atualizar return false, whereas the repeated key
    // below makes Inserir throw.
    auto outro = serie("S9", "01", "NF1");
    EXPECT_FALSE(dao->Atualizar(*outro));

    // The same key twice is the insert's failure.
    EXPECT_TRUE(falha([&] { dao->Inserir(*serie("S1", "01", "NF1")); })
                    .startsWith("Ocorreu um erro ao tentar inserir os dados da TContserDaoImpl.\rMotivo: "));

    // The whole table, a filter with its values, and nothing for no match.
    EXPECT_EQ(dao->RetornarLista()->Count(), 2);
    // The value is bound to :M by name and not written into the condition's text.
    auto bloqueadas = dao->RetornarLista(TCondicaoSQL(QStringLiteral("MOTIVOBLOQUEIO = :M"), {{QStringLiteral("M"), QStringLiteral("Avaria")}}));
    ASSERT_TRUE(bloqueadas);
    EXPECT_EQ(bloqueadas->Count(), 1);
    // No match gives a null list, not an empty one, so a caller must test the pointer before
    // calling Count.
    EXPECT_FALSE(dao->RetornarLista(TCondicaoSQL(QStringLiteral("NUMSERIE = :N"), {{QStringLiteral("N"), QStringLiteral("X")}})));
}

TEST_F(Seriais, ListasParamNaPrimeiraLinhaQueNaoGrava)
{
    TColContser lista(true);
    // release() gives the row up to the list, so nothing in the test deletes it afterwards.
    lista.Adicionar(serie("A1", "01", "NF1").release());
    lista.Adicionar(serie("A2", "01", "NF1").release());
    EXPECT_TRUE(dao->InserirLista(lista));
    lista.GetItem(0)->SetValor(10);
    lista.GetItem(1)->SetValor(20);
    EXPECT_TRUE(dao->AtualizarLista(lista));
    // 10 + 20 = 30 shows both rows lost the 150.5 that serie() gave them.
    EXPECT_DOUBLE_EQ(valor("SELECT SUM(VALOR) FROM CONTSER").toDouble(), 30.0);

    // A1 is not there: the update stops at it, A2 is never reached.
    TColContser outra(true);
    // A9 is the row missing from the table. The A2 added after it carries 150.5 from serie(), so
    // finding 20 still stored proves that its update was not run.
    outra.Adicionar(serie("A9", "01", "NF1").release());
    outra.Adicionar(serie("A2", "01", "NF1").release());
    EXPECT_FALSE(dao->AtualizarLista(outra));
    EXPECT_DOUBLE_EQ(valor("SELECT VALOR FROM CONTSER WHERE NUMSERIE = 'A2'").toDouble(), 20.0);
    // An empty list counts as success.
    EXPECT_TRUE(dao->InserirLista(TColContser()));
}

TEST_F(Seriais, SerialSaidoContaParaODocumentoENaoEstaReservado)
{
    // S1 entered on day 1 and left on P1 on day 5, its current row. S2 entered, left on P1 on day
    // 6 and came back on day 8 through a "06" row, which is now the current one.
    gravar("S1", "01", "NF1", "N", 1);
    gravar("S1", "55", "P1", "S", 5);
    gravar("S2", "01", "NF1", "N", 1);
    gravar("S2", "55", "P1", "N", 6);
    gravar("S2", "06", "P1", "S", 8);

    auto atual = dao->RetornaSerieAtual("01", "000001", "S1");
    ASSERT_TRUE(atual);
    EXPECT_EQ(atual->GetTipomov(), QStringLiteral("55"));
    // The mark itself is accepted on the exit row, but SerieReservada still answers false for it.
    // A null serial also answers false.
    ASSERT_TRUE(dao->ReservarSerie("51", "P2", *atual, 1));
    EXPECT_FALSE(dao->SerieReservada(atual.get(), "P2", "51")) << "uma saída não está em estoque";
    EXPECT_FALSE(dao->SerieReservada(nullptr, "P2", "51"));

    // Only S1 is still out on P1: S2 came back with a return.
    EXPECT_DOUBLE_EQ(dao->RetornaQuantidadeSeriaisPedido("01", "000001", "P1"), 1.0);
    EXPECT_DOUBLE_EQ(dao->RetornaQuantidadeSeriaisPedido("01", "000001", "P9"), 0.0);
    // S2's exit is found although its row is no longer current: the reader looks for the exit on
    // P1, not for the serial's latest movement.
    auto saida = dao->RetornaSerieSaidaPedido("01", "000001", "P1", "S2");
    ASSERT_TRUE(saida);
    EXPECT_EQ(saida->GetTipomov(), QStringLiteral("55"));
    auto devolvidas = dao->RetornaSeriesDevolvidas("01", "000001", "P1");
    ASSERT_TRUE(devolvidas);
    ASSERT_EQ(devolvidas->Count(), 1);
    EXPECT_EQ(devolvidas->GetItem(0)->GetNumserie().trimmed(), QStringLiteral("S2"));
    EXPECT_FALSE(dao->RetornaSeriesDevolvidas("01", "000001", "P9"));

    // A blocked exit is not the document's exit any more.
    banco.executar("UPDATE CONTSER SET MOTIVOBLOQUEIO = 'X' WHERE NUMSERIE = 'S2' AND TIPOMOV = '55'");
    EXPECT_FALSE(dao->RetornaSerieSaidaPedido("01", "000001", "P1", "S2"));
}

TEST_F(Seriais, ReservaELiberacaoDasLinhasDeUmDocumento)
{
    gravar("S1", "01", "NF1");
    gravar("S2", "01", "NF1");
    gravar("S3", "01", "NF1");
    gravar("S4", "55", "P7");
    banco.executar("UPDATE CONTSER SET ID_ITEM_RESERVA = 2 WHERE NUMSERIE = 'S4'");

    auto s1 = dao->RetornaSerieAtual("01", "000001", "S1");
    auto s2 = dao->RetornaSerieAtual("01", "000001", "S2");
    auto s3 = dao->RetornaSerieAtual("01", "000001", "S3");
    EXPECT_FALSE(dao->SerieReservada(s1.get(), "P7", "55"));
    ASSERT_TRUE(dao->ReservarSerie("55", "P7", *s1, 2));
    ASSERT_TRUE(dao->ReservarSerie("55", "P7", *s2, 3));
    ASSERT_TRUE(dao->ReservarSerie("55", "P7", *s2, 3)) << "o mesmo documento reserva de novo";
    EXPECT_TRUE(dao->SerieReservada(s1.get(), "P7", "55"));
    // The document kind is part of the match: P7 under "51" is not P7 under "55".
    EXPECT_FALSE(dao->SerieReservada(s1.get(), "P7", "51"));

    // Another document cannot take a reserved serial.
    EXPECT_FALSE(dao->ReservarSerie("55", "P8", *s1, 1));
    EXPECT_EQ(valor("SELECT DOCTORESERVA FROM CONTSER WHERE NUMSERIE = 'S1'").toString(), QStringLiteral("P7"));

    // Line 2 of P7: S1 reserved, S4 already taken out on P7.
    auto linha = dao->RetornaSeriesItem("01", "55", "P7", "000001", 2);
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->Count(), 2);

    // Blank texts release, whatever item is given.
    ASSERT_TRUE(dao->ReservarSerie("51", "P9", *s3, 5));
    // A text of blanks and an empty one both count as no document. The item is stored as 0 even
    // though 5 is passed.
    ASSERT_TRUE(dao->ReservarSerie(" ", "", *s3, 5));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONTSER WHERE NUMSERIE = 'S3' AND TIPODOCRESERVA IS NULL "
                    "AND DOCTORESERVA IS NULL AND ID_ITEM_RESERVA = 0").toInt(), 1);

    // The kind and document come first here, while ExcluirReservasDocumento starts with the
    // company. The arguments are all texts, so swapped ones would still compile.
    EXPECT_TRUE(dao->ExcluirReservasItem("55", "P7", "01", "000001", 2));
    // s1 was not passed to the release, yet the answer changed: SerieReservada looks at the table
    // and not at the object's own fields.
    EXPECT_FALSE(dao->SerieReservada(s1.get(), "P7", "55"));
    EXPECT_TRUE(dao->SerieReservada(s2.get(), "P7", "55"));
    // False means there was nothing left to release; the document-wide release below answers the
    // same way when repeated.
    EXPECT_FALSE(dao->ExcluirReservasItem("55", "P7", "01", "000001", 2));
    EXPECT_TRUE(dao->ExcluirReservasDocumento("01", "55", "P7"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONTSER WHERE DOCTORESERVA IS NOT NULL").toInt(), 0);
    EXPECT_FALSE(dao->ExcluirReservasDocumento("01", "55", "P7"));
}

TEST_F(Seriais, DuasEstacoesNaoReservamOMesmoSerial)
{
    gravar("S1", "01", "NF1");
    auto s1 = dao->RetornaSerieAtual("01", "000001", "S1");

    // Two connections with their own transactions play the two stations; on a single connection
    // there would be no lock to meet.
    auto estacao1 = banco.novaConexao();
    auto estacao2 = banco.novaConexao();
    TContserDaoImpl dao1(estacao1.get());
    TContserDaoImpl dao2(estacao2.get());
    estacao1->StartTransaction({});
    estacao2->StartTransaction({});
    // Both checked the serial before either marked it.
    EXPECT_FALSE(dao1.SerieReservada(s1.get(), "P1", "55"));
    EXPECT_FALSE(dao2.SerieReservada(s1.get(), "P2", "55"));
    // Not committed yet, so the row stays locked by station 1.
    ASSERT_TRUE(dao1.ReservarSerie("55", "P1", *s1, 1));
    try {
        // Station 2 waits for the lock, for the one second set in SetUp, and then gets an
        // exception. A false return is kept for a reservation that is already committed, as seen
        // below.
        dao2.ReservarSerie("55", "P2", *s1, 1);
        FAIL() << "o serial em reserva deveria estar bloqueado";
    } catch (const db::EDatabaseError& e) {
        EXPECT_TRUE(e.EhConflitoDeBloqueio()) << e.Message().toStdString();
        // Only the start and the end of the message are compared; the text between them comes from
        // the database error.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Houve um problema ao atualizar a tabela \"CONTSER\".\r")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\rEDatabaseError"))) << e.Message().toStdString();
    }
    // Station 2 drops its failed transaction so that the one it starts next can see what station 1
    // commits.
    estacao2->Rollback({});
    estacao1->Commit({});

    // Once station 1 committed, station 2 is refused without a wait.
    estacao2->StartTransaction({});
    EXPECT_FALSE(dao2.ReservarSerie("55", "P2", *s1, 1));
    estacao2->Commit({});
    EXPECT_EQ(valor("SELECT DOCTORESERVA FROM CONTSER WHERE NUMSERIE = 'S1'").toString(), QStringLiteral("P1"));
}

// The serials an item of the invoice order may take: in stock, unblocked,
// free or already its own, by movement date; a release makes one free again.
TEST_F(Seriais, SeriesLivresParaOItemEReservasDoItem)
{
    // S1 stays free. S2 is held for item 2 of P1, S3 for P9 and S4 for P1 under kind "55". S5 has
    // gone out and S6 is not current.
    gravar("S1", "01", "NF1");
    gravar("S2", "01", "NF1", "S", 9);
    gravar("S3", "01", "NF1");
    gravar("S4", "01", "NF1");
    gravar("S5", "51", "P1");
    gravar("S6", "01", "NF1", "N");
    dao->ReservaSerieDoItem("01", "000001", "S2", "51", "P1", 2);
    dao->ReservaSerieDoItem("01", "000001", "S3", "51", "P9", 1);
    dao->ReservaSerieDoItem("01", "000001", "S4", "55", "P1", 2);

    // S2 comes first because it moved on day 9 and S1 on day 10. S4 is left out despite the same
    // document and item, since its mark has another kind.
    EXPECT_EQ(dao->SeriesLivresParaItem("01", "000001", "P1", 2), QStringList({"S2", "S1"}));
    // S2 belongs to item 2, so item 3 sees only S1.
    EXPECT_EQ(dao->SeriesLivresParaItem("01", "000001", "P1", 3), QStringList({"S1"}));

    dao->LiberaReservasDoItem("01", "000001", "51", "P1", 2);
    EXPECT_TRUE(valor("SELECT TIPODOCRESERVA FROM CONTSER WHERE NUMSERIE = 'S2'").isNull());
    EXPECT_EQ(valor("SELECT ID_ITEM_RESERVA FROM CONTSER WHERE NUMSERIE = 'S2'").toInt(), 0);
    // The release went by kind "51", so S4's mark under "55" survives with the same document and
    // item.
    EXPECT_EQ(valor("SELECT DOCTORESERVA FROM CONTSER WHERE NUMSERIE = 'S4'").toString().trimmed(),
              QStringLiteral("P1"));
    // With its mark gone, S2 is offered to item 3 as well, again ahead of S1 by date.
    EXPECT_EQ(dao->SeriesLivresParaItem("01", "000001", "P1", 3), QStringList({"S2", "S1"}));
}

// An entry item's serials (kind "06"): written with their warranty or NULL;
// the item's current rows (MOVATUAL "S") go, or all of its entry rows.
TEST_F(Seriais, SeriesDeEntradaDoItem)
{
    // One structure is filled once and reused, so a field not set again keeps its value: E3
    // inherits the value 12.5. Garantia is set only after E1 is written, which leaves E1's
    // warranty NULL.
    TContserDaoImpl::TSerieEntrada e;
    e.CodProd = QStringLiteral("000001");
    e.CodEmpresa = QStringLiteral("01");
    e.Documento = QStringLiteral("NF7");
    e.CodigoAgente = QStringLiteral("0001");
    e.Movimento = kDia;
    e.Valor = 12.5;
    e.IdItem = 4;
    e.NumSerie = QStringLiteral("E1");
    e.UltimoMov = 1;
    dao->InsereSerieEntrada(e);
    e.NumSerie = QStringLiteral("E3");
    e.IdItem = 5;
    e.Garantia = QDateTime(QDate(2027, 3, 10), QTime(0, 0));
    dao->InsereSerieEntrada(e);
    // Adds E2 as a current row and E4 as a past one, both for item 4. The item number has to be
    // set here because serie() does not fill it.
    for (const char* Atual : {"S", "N"}) {
        auto linha = serie(Atual[0] == 'S' ? "E2" : "E4", "06", "NF7", Atual);
        linha->SetId_Item(4);
        ASSERT_TRUE(dao->Inserir(*linha));
    }

    EXPECT_TRUE(valor("SELECT DATAGARANTIA FROM CONTSER WHERE NUMSERIE = 'E1'").isNull());
    EXPECT_EQ(valor("SELECT DATAGARANTIA FROM CONTSER WHERE NUMSERIE = 'E3'").toDateTime().date(), QDate(2027, 3, 10));
    EXPECT_DOUBLE_EQ(valor("SELECT VALOR FROM CONTSER WHERE NUMSERIE = 'E3'").toDouble(), 12.5);

    // Only E2 goes. E1 has the same item and document but stays, so a row written by
    // InsereSerieEntrada does not count as current here.
    dao->ExcluiSeriesAtuaisDoItem("01", "000001", "NF7", "06", 4);
    // LIST joins the values in the order they are read, so the inner query sorts them to give a
    // fixed text.
    EXPECT_EQ(valor("SELECT LIST(TRIM(NUMSERIE)) FROM (SELECT NUMSERIE FROM CONTSER ORDER BY NUMSERIE)").toString(),
              QStringLiteral("E1,E3,E4"));
    // Takes E1 and E4, current or not; E3 belongs to item 5 and remains.
    dao->ExcluiSeriesEntradaDoItem("01", "000001", "NF7", 4);
    EXPECT_EQ(valor("SELECT LIST(TRIM(NUMSERIE)) FROM CONTSER").toString(), QStringLiteral("E3"));
}

// Needs no database, so it is a plain TEST outside the fixture.
TEST(EstoqueSerie, CadaSerialEUmaUnidadeDisponivel)
{
    TColContser lista(true);
    for (const char* numero : {"A1", "A2", "A3"}) {
        auto c = std::make_unique<TContser>();
        c->SetNumserie(QLatin1String(numero));
        c->SetValor(99.9);
        lista.Adicionar(c.release());
    }
    std::shared_ptr<IEstoque> estoque = std::make_shared<TEstoqueSerie>(lista);
    EXPECT_EQ(estoque->Count(), 3);
    // The available quantity is the number of serials in the list, 3, whichever row is asked for;
    // the reserved and stock figures are zero.
    EXPECT_DOUBLE_EQ(estoque->QuantidadeDisponivel(0), 3.0);
    EXPECT_DOUBLE_EQ(estoque->QuantidadeDisponivel(2), 3.0);
    EXPECT_DOUBLE_EQ(estoque->QuantidadeReservada(1), 0.0);
    EXPECT_DOUBLE_EQ(estoque->QuantidadeEstoque(1), 0.0);
    EXPECT_EQ(estoque->Codigo(1), QStringLiteral("A2"));
    EXPECT_EQ(estoque->Descricao(1), QStringLiteral("A2"));
    EXPECT_DOUBLE_EQ(estoque->Preco(2), 99.9);
    EXPECT_EQ(estoque->Fornecedor(0), QString());
    // The item points at the list's own object and not at a copy, so the list has to live as long
    // as such an item is used.
    EXPECT_EQ(estoque->Item(2).Endereco(), lista.GetItem(2));
    // The meta object tells the receiver which type the bare address stands for.
    EXPECT_EQ(estoque->Item(2).Classe(), &TContser::staticMetaObject);
}

}  // namespace

}  // namespace teste_model_estoque_series_contser_dao_test
