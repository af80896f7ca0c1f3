// The sale business object against a real database: DAV numbers from the
// branch's generators, the header of a new DAV with its order code and
// in-use columns, the header update, billing flags, the delivery log, the
// conversion into a DAV, environment documents, the order lock, loading a
// stored order, and the sums and checks run before billing.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/esquema/gen_pdv.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/fechamento/receber.h"
#include "model/pedidos/itens/ambiente.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/dav/idav.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/pedidocfretes.h"
#include "model/pedidos/pedido/tipos/tipo_de_pedido_util.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/unidades/unidade_bo.h"
#include "params/dav/paramdav.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/lista_inconsistencias_gravada.h"
#include "support/conexao_parametros.h"
#include "support/estoque_pedido_falso.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_venda_venda_bo_test {

namespace {

// A document that numbers its sale as a pre-sale of the header's branch.
class DavFalso : public IDav {
public:
    // Holds a reference to the business object, not a copy, so it must not be used after TearDown
    // resets bo. Tipo decides which numbering GerarNumeroDAV asks for.
    explicit DavFalso(TVendaBO& Bo, uint8_t Tipo = 1) : bo_(Bo), tipo_(Tipo) {}
    void ProcessarItem(TVenda&, std::shared_ptr<TItem>) override {}
    void Gravar(TVenda&) override {}
    // Goes back to the business object under test, so a sale's number is drawn from the real
    // generators; the branch comes from the header, which must therefore be filled in before a
    // number is asked for.
    QString GerarNumeroDAV(TVenda& Venda) override
    {
        QString numero;
        bo_.RetornaNumeroDAV(Venda.vCabecalho->GetCodempresa(), tipo_, numero);
        return numero;
    }

private:
    TVendaBO& bo_;
    uint8_t tipo_;
};

// Gives each test a session for branch 01 and user MARIA, a connection of its own, a fake stock
// and a clock that stands still. Session, parameters, factories and clock are process-wide, so
// what SetUp installs TearDown has to take back.
class VendaBO : public TesteComBanco {
protected:
    // Values set here come back in the expectations: user MARIA and version 1.2.3a in the in-use
    // columns, and the fixed moment of 6 March 2026, 14:05:09 as the date and the 14:05 of the
    // delivery log.
    void SetUp() override
    {
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'JOSÉ')");
        cn = banco.novaConexao();
        TSessao* s = TSessao::getInstancia();
        s->DefineFilial(QStringLiteral("01"));
        s->DefineUsuario(QStringLiteral("MARIA"));
        s->DefineVersao(QStringLiteral("1.2.3a"));
        // The item object gets its stock from this factory, so the tests run against a fake
        // instead of the real stock handling. It is installed before the business object is built
        // and emptied again in TearDown.
        TItemBO::DefinirEstoque([](TSQLConnection*) { return std::make_shared<EstoquePedidoFalso>(); });
        bo = std::make_unique<TVendaBO>(cn.get());
        relogio::fixar(QDateTime(QDate(2026, 3, 6), QTime(14, 5, 9)));
    }
    // The document factory is cleared because a test may have registered a lambda that captures
    // its own locals. The business object goes before the singletons, and the fixture's connection
    // closes after this method returns.
    void TearDown() override
    {
        relogio::fixar({});
        Registro<TFactoryDAV::TFabrica>::registrar({});
        bo.reset();
        TItemBO::destruirInstancia();
        TItemBO::DefinirEstoque({});
        TUnidadeBO::destruirInstancia();
        TCodigoBeneficioController::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // A new pre-sale of branch 01 for customer 00000001, numbered by a
    // document of that kind.
    void novaVenda(TVenda& Venda, uint8_t Tipo = 1)
    {
        // The kind is given twice, to Inicializa and to the fake document, and the two must agree
        // or the sale would draw numbers of another kind.
        Venda.Inicializa(Tipo);
        Venda.vDocumentoDAV = std::make_shared<DavFalso>(*bo, Tipo);
        TPedidoc& c = *Venda.vCabecalho;
        c.SetCodempresa(QStringLiteral("01"));
        c.GetFilial()->SetCodempresa(QStringLiteral("01"));
        c.SetTipopedido(QStringLiteral("55"));
        c.SetCodcliente(QStringLiteral("00000001"));
        c.GetCliente()->SetCodcliente(QStringLiteral("00000001"));
        c.SetTipodav(QStringLiteral("P"));
        // The order date is one day before the fixed clock on purpose, so a test can tell which of
        // the two dates a result was counted from.
        c.SetDatapedido(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
        c.SetCodprazo(QStringLiteral("001"));
    }
    // Gives the sale's receivable a payment term and one instalment. The instalment collection is
    // created when it is missing, so a second call would replace the term but add another
    // instalment to those already there.
    void receber(TVenda& Venda, const QString& Prazo, double Valor)
    {
        auto condpag = std::make_unique<TCondpag>();
        condpag->SetCodprazo(Prazo);
        TReceber& r = Venda.vPagamentos->Receber();
        r.SetCondpag(std::move(condpag));
        if (!r.GetParcelas())
            r.SetParcelas(std::make_unique<receber::TColParcelas>());
        auto parcela = std::make_unique<TParcela>();
        parcela->SetNumero(1);
        parcela->SetValor(Valor);
        r.GetParcelas()->Adicionar(std::move(parcela));
    }
    QString numero(uint8_t Tipo, const QString& Filial = QStringLiteral("01"))
    {
        QString n;
        bo->RetornaNumeroDAV(Filial, Tipo, n);
        return n;
    }
    // Reads through the test database object and not through cn, so tests that open a transaction
    // on cn commit or roll back before they look.
    QVariant campo(const QString& Sql) { return banco.valor(Sql); }

    ConexaoDosParametros conexaoParametros;
    // Members are destroyed in reverse order of declaration. The business object holds a raw
    // pointer to this connection, so it has to stay declared after it.
    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<TVendaBO> bo;
};

}  // namespace

// Letters are matched without regard to case and an unknown one gives 0, the same value a caller
// would get for kind 0. Letter "3" and the name "pedido" lead to the same kind, 6.
TEST(TipoDePedidoUtil, LetrasENomesDosTipos)
{
    EXPECT_EQ(TTipoDePedidoUtil::RetornaTipoDAVPorSigla(QStringLiteral("f")), 10);
    EXPECT_EQ(TTipoDePedidoUtil::RetornaTipoDAVPorSigla(QStringLiteral("3")), 6);
    EXPECT_EQ(TTipoDePedidoUtil::RetornaTipoDAVPorSigla(QStringLiteral("P")), 1);
    EXPECT_EQ(TTipoDePedidoUtil::RetornaTipoDAVPorSigla(QStringLiteral("X")), 0);
    EXPECT_EQ(TTipoDePedidoUtil::RetornaTipoDAVPorNome(QStringLiteral("pedido")), 6);
}

// Each kind draws from its own generator of the branch, zero-padded to its
// width; a code that is not two letters or digits never reaches a
// statement, and a kind without numbering is refused.
TEST_F(VendaBO, NumerosDoDavPorTipoEFilial)
{
    // Kind 1 is ten digits wide and advances by one for each call.
    EXPECT_EQ(numero(1), QStringLiteral("0000000001"));
    EXPECT_EQ(numero(1), QStringLiteral("0000000002"));
    // Kinds 0, 2 and 10 continue one nine-digit sequence: three calls with three different kinds
    // give 1, 2 and 3.
    EXPECT_EQ(numero(0), QStringLiteral("000000001"));
    EXPECT_EQ(numero(2), QStringLiteral("000000002"));
    EXPECT_EQ(numero(10), QStringLiteral("000000003"));
    // Kind 6 is ten digits wide like kind 1 but starts at 1, although kind 1 already stands at 2,
    // so the two do not share a generator.
    EXPECT_EQ(numero(6), QStringLiteral("0000000001"));

    // The code becomes part of a generator's name, which cannot be passed as a bound parameter, so
    // its form is checked first. "1" is too short, "01 " has a third character, and "A-" has the
    // right length but a character that is neither letter nor digit.
    for (const char* filial : {"1", "01 ", "0'; --", "A-"})
        EXPECT_EQ(falha([&] { numero(0, QString::fromLatin1(filial)); }),
                  QStringLiteral("Erro ao obter generator do DAV.\rCódigo de filial inválido para o nome de um "
                                 "generator: \"%1\".")
                      .arg(QString::fromLatin1(filial)));
    EXPECT_TRUE(falha([&] { numero(4); }).startsWith(QStringLiteral("Erro ao obter generator do DAV.\r")));
}

// The last nine-digit DAV number starts the generator over, inside the
// caller's transaction, which it leaves open.
TEST_F(VendaBO, GenDav01Em999999999RecomecaEm000000001)
{
    // Set one below the limit, so the first draw still gives the last nine-digit number and the
    // second has to start over at 1.
    banco.executar("SET GENERATOR GEN_DAV01 TO 999999998");
    cn->StartTransaction({});
    EXPECT_EQ(numero(0), QStringLiteral("999999999"));
    EXPECT_EQ(numero(0), QStringLiteral("000000001"));
    EXPECT_TRUE(cn->InTransaction());
    cn->Commit({});
    // The pre-sale numbers are never started over.
    banco.executar("SET GENERATOR GEN_PREVENDA01 TO 999999998");
    // With a width of ten, 999999999 still has room for a leading zero and the next number,
    // 1000000000, fits as well, so the nine-digit limit does not apply here.
    EXPECT_EQ(numero(1), QStringLiteral("0999999999"));
    EXPECT_EQ(numero(1), QStringLiteral("1000000000"));
}

// A new header: DAV number from its document, an eight-digit order code,
// the in-use columns of this workstation and the receivable's term.
TEST_F(VendaBO, InsereCabecalhoNumeraEMarcaEmUso)
{
    TVenda venda;
    novaVenda(venda);
    // The header already carries term 001 from novaVenda; 030 is a different value so that the
    // stored row shows which of the two was taken.
    receber(venda, QStringLiteral("030"), 100);
    cn->StartTransaction({});
    EXPECT_TRUE(bo->InsereCabecalho(venda));
    // The insert must not end a transaction it did not start, since the caller may have more to
    // write in the same one. The commit is left to the caller.
    EXPECT_TRUE(cn->InTransaction());
    cn->Commit({});

    const TPedidoc& c = *venda.vCabecalho;
    EXPECT_EQ(c.GetId_davpv(), QStringLiteral("0000000001"));
    EXPECT_EQ(c.GetCodpedido(), QStringLiteral("00000001"));
    // The version was set as 1.2.3a and is stored as 1.2.3A. The new order is not billed but is in
    // use from the start, held by the user who created it.
    EXPECT_EQ(campo("SELECT ID_DAVPV || '|' || FATURADO || '|' || REGISTROEMUSO || '|' || USADOPOR || '|' || "
                    "APLICATIVOUSANDOREGISTRO || '|' || VERSAO || '|' || CODPRAZO FROM PEDIDOC WHERE CODPEDIDO = '00000001'")
                  .toString(),
              QStringLiteral("0000000001|N|S|MARIA|PREVENDA|1.2.3A|030"));
    // The machine column carries the session's id, which ties the lock to this session and not
    // just to the user's name.
    EXPECT_EQ(campo("SELECT HASHMAQUINA FROM PEDIDOC WHERE CODPEDIDO = '00000001'").toString(),
              TSessao::getInstancia()->RetornaIdSessao());

    // Without a receivable line the header keeps its own term.
    TVenda outra;
    novaVenda(outra);
    // This time no transaction is open, and the row can still be read through the other connection
    // afterwards, so the insert completes its own work when the caller has none.
    EXPECT_TRUE(bo->InsereCabecalho(outra));
    EXPECT_EQ(outra.vCabecalho->GetCodpedido(), QStringLiteral("00000002"));
    EXPECT_EQ(campo("SELECT CODPRAZO FROM PEDIDOC WHERE CODPEDIDO = '00000002'").toString(), QStringLiteral("001"));
}

// Without the branch's order-code generator the draw answered the highest
// code in use, which is taken, and the insert looped for ever; now it takes
// the next code, and a rollback of the caller's transaction leaves no row.
TEST_F(VendaBO, SemGeneratorDeCodigoOCabecalhoTomaOProximoCodigo)
{
    banco.executar("DROP SEQUENCE GENPREVENDA01");
    // This row makes 00000005 the highest code in use. With the generator gone, the next free code
    // is 5 + 1, which gives 00000006.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '00000005')");
    TVenda venda;
    novaVenda(venda);
    cn->StartTransaction({});
    EXPECT_TRUE(bo->InsereCabecalho(venda));
    EXPECT_EQ(venda.vCabecalho->GetCodpedido(), QStringLiteral("00000006"));
    // The fallback code is not reserved anywhere apart from the inserted row, so undoing the
    // caller's transaction removes that row and its code together.
    cn->Rollback({});
    EXPECT_EQ(campo("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000006'").toInt(), 0);
}

// Updating treats the term differently from inserting: a kind 10 sale inserted without a
// receivable is then updated, and the 001 of its header ends up empty in the table instead of
// being kept.
TEST_F(VendaBO, AtualizaCabecalhoDeDavFaturadoSemReceberEsvaziaOPrazo)
{
    TVenda vazia;
    vazia.vCabecalho.reset();
    EXPECT_EQ(falha([&] { bo->AtualizaCabecalho(vazia); }), QStringLiteral("Não há cabeçalho na venda."));

    TVenda venda;
    novaVenda(venda, 10);
    bo->InsereCabecalho(venda);
    venda.vCabecalho->SetObservacao1(QStringLiteral("ALTERADO"));
    bo->AtualizaCabecalho(venda);
    // COALESCE is needed because in SQL a null operand makes the whole concatenation null, which
    // would hide the OBSERVACAO1 part of the result.
    EXPECT_EQ(campo("SELECT COALESCE(CODPRAZO, '') || '|' || OBSERVACAO1 FROM PEDIDOC WHERE CODPEDIDO = '00000001'")
                  .toString(),
              QStringLiteral("|ALTERADO"));
    // Once a receivable exists its term is written again, so the emptied column is not final.
    receber(venda, QStringLiteral("045"), 50);
    bo->AtualizaCabecalho(venda);
    EXPECT_EQ(campo("SELECT CODPRAZO FROM PEDIDOC WHERE CODPEDIDO = '00000001'").toString(), QStringLiteral("045"));
}

// The order of the first calls matters: the invoice date can be set while the order is still
// marked 'N', and is refused once the billed flag is 'S'.
TEST_F(VendaBO, FaturadoDataDaFaturaELogDeEntrega)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                   "VALUES ('01', '55', '00000042', '00000001', 'N')");
    const QDateTime dia(QDate(2026, 3, 9), QTime(0, 0));
    EXPECT_TRUE(bo->AtualizaDataFatura(QStringLiteral("01"), QStringLiteral("00000042"), dia));
    EXPECT_TRUE(bo->AtualizaFaturado(QStringLiteral("S"), QStringLiteral("01"), QStringLiteral("00000042")));
    EXPECT_FALSE(bo->AtualizaDataFatura(QStringLiteral("01"), QStringLiteral("00000042"), dia.addDays(1)));
    // Order 00000099 does not exist; an update that finds no row answers false instead of raising
    // an error.
    EXPECT_FALSE(bo->AtualizaFaturado(QStringLiteral("S"), QStringLiteral("01"), QStringLiteral("00000099")));
    // Still 9 March: the refused call with the following day left the stored date alone.
    EXPECT_EQ(campo("SELECT DATAFATURA FROM PEDIDOC WHERE CODPEDIDO = '00000042'").toDateTime().date(), dia.date());

    TVenda venda;
    novaVenda(venda);
    venda.vCabecalho->SetCodpedido(QStringLiteral("00000042"));
    auto parametros = std::make_shared<TParamdav>();
    parametros->SetUtilizaConferenciaCega(QStringLiteral("N"));
    venda.vParametrosDav = parametros;
    // No log row is written while the UtilizaConferenciaCega setting is "N", and a null sale is
    // answered with false too. The single-row reads below would not hold if either call had
    // written something.
    EXPECT_FALSE(bo->GravaLogPedidoEntrega(&venda, QStringLiteral("MARIA")));
    EXPECT_FALSE(bo->GravaLogPedidoEntrega(nullptr, QStringLiteral("MARIA")));
    // The sale holds the same parameter object through a shared pointer, so changing it here is
    // enough to switch the log on for the next call.
    parametros->SetUtilizaConferenciaCega(QStringLiteral("S"));
    EXPECT_TRUE(bo->GravaLogPedidoEntrega(&venda, QStringLiteral("MARIA")));
    // The first part joins branch 01, type 55, order 00000042 and customer 00000001 without
    // separators.
    EXPECT_EQ(campo("SELECT CODEMPRESA || TIPOPEDIDO || CODPEDIDO || CODCLIENTE || '|' || DESCSTATUS || '|' || "
                    "HISTORICO || '|' || HORA || '|' || USUARIO FROM LOGPEDIDOENTREGA")
                  .toString(),
              QStringLiteral("015500000042" "00000001|Em separação|Alteração do documento DAV/Pré-venda|14:05|MARIA"));
    // The log takes the date of the clock, 6 March, and not the order date of 5 March.
    EXPECT_EQ(campo("SELECT DATA FROM LOGPEDIDOENTREGA").toDateTime().date(), QDate(2026, 3, 6));
}

// RefazReservaDAV puts its own line in front of the cause, separated by a carriage return, while
// AtualizaReserva on a sale without reservation data gives its message alone.
TEST_F(VendaBO, ReservaDeDavInexistenteERecusada)
{
    EXPECT_EQ(falha([&] {
                  bo->RefazReservaDAV(QStringLiteral("01"), QStringLiteral("00000099"), QStringLiteral("01"),
                                      QStringLiteral("00000001"));
              }),
              QStringLiteral("Erro ao refazer a reserva do DAV.\rNão foi possível localizar o DAV informado."));
    TVenda venda;
    EXPECT_EQ(falha([&] { bo->AtualizaReserva(venda); }), QStringLiteral("Não há dados de reserva na venda."));
}

// A counter order becoming a DAV: a number of its document, the validity
// date from the branch's settings, and the audit row.
TEST_F(VendaBO, DefineDadosDavSemValidadeVai31122999)
{
    TVenda venda;
    novaVenda(venda);
    // No validity in days has been stored for the branch at this point, so the header gets the far
    // date 31 December 2999 instead of an empty one.
    bo->DefineDadosDAV(venda, QStringLiteral("PEDIDOC"), QStringLiteral("0155"));
    EXPECT_EQ(venda.vCabecalho->GetId_davpv(), QStringLiteral("0000000001"));
    EXPECT_EQ(venda.vCabecalho->GetDtvalidadedocto().date(), QDate(2999, 12, 31));
    EXPECT_EQ(campo("SELECT COUNT(*) FROM MOVLOG WHERE OBSERVACAO = 'Pedido alterado de PDV para DAV.'").toInt(), 1);

    // Already a DAV: nothing changes.
    venda.vCabecalho->SetDtvalidadedocto({});
    // The date was cleared just before, so finding it still empty shows that the call stopped at
    // the existing DAV number and did not run the conversion again.
    bo->DefineDadosDAV(venda, QStringLiteral("PEDIDOC"), QStringLiteral("0155"));
    EXPECT_FALSE(venda.vCabecalho->GetDtvalidadedocto().isValid());

    // With a validity in days and an old quote whose removal is not there,
    // the conversion refuses instead of leaving the old quote behind.
    banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, VALIDADEDAVPREVENDA) VALUES ('01', 10)");
    // Parameters are kept in a singleton once read; without dropping it the validity of 10 days
    // inserted above might not be seen.
    TParametrosBO::destruirInstancia();
    // The sale already has its DAV number, yet the code of an old quote makes the conversion run
    // again instead of stopping early.
    venda.vCabecalho->SetCodOrcamentoAntigo(QStringLiteral("000077"));
    EXPECT_EQ(falha([&] { bo->DefineDadosDAV(venda, QStringLiteral("PEDIDOC"), QStringLiteral("0155")); }),
              QStringLiteral("A exclusão do antigo Orçamento não está disponível."));
    // The validity counts from the order date: 5 March plus 10 days is 15 March, where the clock
    // would have given the 16th. The date is already in the header when the call refuses, so a
    // caller that catches the error holds a changed header.
    EXPECT_EQ(venda.vCabecalho->GetDtvalidadedocto().date(), QDate(2026, 3, 15));
}

// Tipo 2 replaces the item's stored documents by the current list,
// renumbered from the table's generator; Tipo 4 only deletes them; an item
// without list writes nothing.
TEST_F(VendaBO, DocumentosAmbientePorTipo)
{
    TVenda venda;
    novaVenda(venda);
    venda.vCabecalho->SetCodpedido(QStringLiteral("00000042"));
    auto item = std::make_shared<TItem>();
    item->SetVenda(&venda);
    // Order code and item id together select the stored documents, so both must be set before
    // anything is written; the query in gravados filters on the same pair.
    item->SetIdItem(7);
    EXPECT_TRUE(bo->GravaDocumentosAmbiente(*item, 1));

    auto documentos = std::make_shared<TColDocumentoambiente>();
    for (int i = 0; i < 2; ++i) {
        auto d = std::make_unique<TDocumentoambiente>();
        d->SetCodempresa(QStringLiteral("01"));
        d->SetCodambiente(i + 1);
        d->SetQuantidade(i + 1);
        // release() leaves the local pointer empty, so from here on the collection is the one that
        // holds the document.
        documentos->Adicionar(d.release());
    }
    item->SetDocumentosAmbiente(documentos);
    const auto gravados = [&] {
        // The inner query sorts the rows before LIST joins them. Each entry reads as document
        // code, colon, environment code, so a renumbering shows on the left while the environments
        // on the right stay the same.
        return campo("SELECT LIST(CODDOCUMENTOAMBIENTE || ':' || CODAMBIENTE, ',') FROM (SELECT * FROM "
                     "DOCUMENTOAMBIENTE WHERE CODORC = '00000042' AND ID_ITEM = 7 ORDER BY CODDOCUMENTOAMBIENTE)")
            .toString();
    };
    EXPECT_TRUE(bo->GravaDocumentosAmbiente(*item, 1));
    EXPECT_EQ(gravados(), QStringLiteral("1:1,2:2"));
    EXPECT_TRUE(bo->GravaDocumentosAmbiente(*item, 2));
    // The same two environments now have codes 3 and 4. The old rows are gone, and the generator
    // went on from 2 instead of reusing their numbers.
    EXPECT_EQ(gravados(), QStringLiteral("3:1,4:2"));
    EXPECT_TRUE(bo->GravaDocumentosAmbiente(*item, 4));
    // LIST over no rows is null, which converts to an empty string, so the item has no documents
    // left even though its list in memory still holds two.
    EXPECT_EQ(gravados(), QString());
}

// The lock columns tell who holds the order open; "N" leaves the record as
// the caller passed it.
TEST_F(VendaBO, RegistroEmUso)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, ID_DAVPV, REGISTROEMUSO, USADOPOR, "
                   "NOMEMAQUINA, APLICATIVOUSANDOREGISTRO) VALUES ('01', '55', '00000042', '00000001', '0000000009', "
                   "'S', 'PEDRO', 'CAIXA02', 'PREVENDA')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, REGISTROEMUSO, USADOPOR) "
                   "VALUES ('01', '55', '00000043', '00000001', 'N', 'PEDRO')");
    TRegistroEmUso registro;
    // Marker values: "X" must survive the calls because Reservado is not one of the lock columns
    // read, while "antes" must be replaced even when nobody holds the order.
    registro.Reservado = QStringLiteral("X");
    QString usadoPor = QStringLiteral("antes");
    // Order 43 names PEDRO in USADOPOR but its flag is 'N'. The flag decides, so the leftover name
    // is not reported.
    bo->RetornaRegistroEmUso(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000043"),
                             QStringLiteral("00000001"), {}, registro, usadoPor);
    EXPECT_TRUE(usadoPor.isEmpty());
    EXPECT_TRUE(registro.UsadoPor.isEmpty());
    // Order 42 is locked, but its DAV number ends in 9 and the call asks for 8. A number that does
    // not match counts as no lock instead of reporting somebody else's.
    bo->RetornaRegistroEmUso(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000042"),
                             QStringLiteral("00000001"), QStringLiteral("0000000008"), registro, usadoPor);
    EXPECT_TRUE(usadoPor.isEmpty());
    bo->RetornaRegistroEmUso(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000042"),
                             QStringLiteral("00000001"), QStringLiteral("0000000009"), registro, usadoPor);
    EXPECT_EQ(usadoPor, QStringLiteral("PEDRO"));
    EXPECT_EQ(registro.NomeMaquina, QStringLiteral("CAIXA02"));
    EXPECT_EQ(registro.AplicativoUsandoRegistro, QStringLiteral("PREVENDA"));
    EXPECT_EQ(registro.Reservado, QStringLiteral("X"));

    // A null order counts as printed zero times and cannot be updated; neither call raises an
    // error.
    EXPECT_EQ(bo->RetornaVezesImpresso(nullptr), 0);
    EXPECT_FALSE(bo->AtualizaVezesImpresso(nullptr, 3));
}

// An order (letter "3") loads as kind 6 with its stored total, its
// freights' mark and service city, and the empty payments of a new sale;
// its billed flag and lock are not looked at.
TEST_F(VendaBO, ConsultaDavDeUmPedido)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPODAV, TOTALPEDIDO, FRETE, "
                   "TIPOFRETE, FATURADO, REGISTROEMUSO) VALUES ('01', '55', '00000042', '00000001', '3', 99.5, 7, '5', "
                   "'S', 'S')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFÉ', 'R')");
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, SEQUENCIA, "
                   "ID_ITEM, NUMSERIE, CONTRATO, CANCELADO, PRECOUNIT, QUANTIDADE) VALUES ('01', '55', '00000042', "
                   "'00000001', '000123', '0000', 1, 1, '', '', 'N', 10, 2)");
    banco.executar("INSERT INTO MUNICIPIONFSE (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, UF, CODCIDADE) "
                   "VALUES ('01', '55', '00000042', 'SP', '3550308')");
    QList<int> tiposPedidos;
    // Records the kind each document is requested for. The lambda captures tiposPedidos by
    // reference, so it must not stay registered after the test; it is cleared below, and by
    // TearDown if an assertion ends the test early.
    Registro<TFactoryDAV::TFabrica>::registrar([&](TSQLConnection*, uint8_t Tipo, std::shared_ptr<const TParamdav>, const QString&) {
        tiposPedidos << Tipo;
        return std::make_shared<DavFalso>(*bo, Tipo);
    });

    std::shared_ptr<TPedidoc> cab = TPedidocDaoImpl(cn.get()).RetornaPedido(
        QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000042"), true);
    ASSERT_TRUE(cab);
    std::shared_ptr<TVenda> venda = bo->ConsultaDAV(cab);
    // One request for kind 6: the stored letter "3" was translated before the factory was called,
    // and the factory was called once.
    EXPECT_EQ(tiposPedidos, QList<int>{6});
    EXPECT_EQ(venda->vTipoDAV, 6);
    // The sale takes over the very header it was given, not a copy, so a later change through cab
    // is seen by the sale as well.
    EXPECT_EQ(venda->vCabecalho, cab);
    EXPECT_TRUE(venda->vGravado);
    ASSERT_TRUE(venda->vItens);
    EXPECT_EQ(venda->vItens->Count(), 1);
    EXPECT_DOUBLE_EQ(cab->GetTotalpedido(), 99.5);
    EXPECT_DOUBLE_EQ(venda->vFretes->Valor, 7);
    // The stored freight type '5' arrives as mark 1, so this field is not the column's value as it
    // stands.
    EXPECT_EQ(venda->vFretes->MarcaTipoFrete, 1);
    EXPECT_EQ(venda->GetMunicipioNFSe()->GetCodcidade(), QStringLiteral("3550308"));
    EXPECT_DOUBLE_EQ(venda->vPagamentos->Receber().GetValor(), 0);
    EXPECT_EQ(venda->vDocumentoDAV->GerarNumeroDAV(*venda), QStringLiteral("0000000001"));

    // An old-style quote's pre-sale is not stored yet as a DAV.
    cab->SetCodOrcamentoAntigo(QStringLiteral("000077"));
    // cab is the shared header, so setting the old quote's code above is enough for the next load
    // to give vGravado as false.
    EXPECT_FALSE(bo->ConsultaDAV(cab)->vGravado);

    // The item list of the order, of one product and grade only when both
    // are given.
    auto itens = bo->RetornaItensPedido(cab, QStringLiteral("000123"), {});
    ASSERT_TRUE(itens);
    EXPECT_EQ(itens->Count(), 1);
    // With product and grade both given the filter applies. Nothing matches, and the answer is a
    // null pointer, not an empty list, so callers must test it before use.
    EXPECT_FALSE(bo->RetornaItensPedido(cab, QStringLiteral("000999"), QStringLiteral("0000")));
    EXPECT_FALSE(bo->RetornaItensPedido(nullptr, {}, {}));

    // Without document classes the kinds that need one are refused.
    Registro<TFactoryDAV::TFabrica>::registrar({});
    // The message is built in layers, one line per level that passed the error on; the last line
    // is left out of the comparison.
    EXPECT_TRUE(falha([&] { bo->ConsultaDAV(cab); })
                    .startsWith(QStringLiteral("Houve um erro ao fazer a consulta do DAV.\rErro ao obter tipo de venda.\r")));
}

// ---- sums and checks -----------------------------------------------------------------------

namespace {

// Builds an item whose product weighs 0.5 and leaves the stock in PC, adds it to the sale and
// returns it for further changes. The item points back to the sale, so the sale has to outlive it.
// Without a CST the tax data is left as created.
std::shared_ptr<TItem> itemDe(TVenda& Venda, const QString& Codprod, const QString& Unidade, double Quantidade,
                              const QString& Cst = {})
{
    auto produto = std::make_shared<TProduto>();
    produto->SetCodprod(Codprod);
    produto->SetDescricao(QStringLiteral("PRODUTO ") + Codprod);
    produto->SetUnidadesaida(QStringLiteral("PC"));
    produto->SetPeso(0.5);
    auto item = std::make_shared<TItem>();
    item->SetProduto(produto);
    item->SetUnidade(Unidade);
    item->SetQuantidade(Quantidade);
    item->SetVenda(&Venda);
    if (!Cst.isEmpty())
        item->GetImpostos()->GetICMS()->SetCST(Cst);
    Venda.vItens->Adiciona(item);
    return item;
}

}  // namespace

// Boxes of 12 count as 12 pieces each, 6 to a volume when volumes follow
// the product's multiple; an unknown unit counts as it stands.
TEST_F(VendaBO, VolumesEPesoNaUnidadeDoItem)
{
    // MULTDIVIDE gives the direction of the factor: 'M' multiplies, so one CX is 12 pieces, and
    // 'D' divides, so 8 ML are 8 / 4 = 2 pieces.
    banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('CX', 'CAIXA', 12, 'M')");
    banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('ML', 'MILHEIRO', 4, 'D')");
    TVendaNF venda;
    itemDe(venda, QStringLiteral("000001"), QStringLiteral("CX"), 2)->GetProduto()->SetMultiplo(6);
    // 2 boxes of 12 make 24. The product's multiple of 6 is set but has no effect until
    // VOLUMEMULTIPLO is switched on below.
    EXPECT_DOUBLE_EQ(bo->RetornaQuantidadeVolumes(venda), 24);
    // The weight follows the converted quantity: 24 pieces of 0.5 give 12, not 2 boxes of 0.5.
    EXPECT_DOUBLE_EQ(bo->RetornaPesoTotal(venda), 12);
    itemDe(venda, QStringLiteral("000002"), QStringLiteral("XX"), 3);
    itemDe(venda, QStringLiteral("000003"), QStringLiteral("ML"), 8);
    EXPECT_DOUBLE_EQ(bo->RetornaQuantidadeVolumes(venda), 24 + 3 + 2);
    // The unknown unit XX adds 3 × 0.5 = 1.5. One ML is a quarter of a piece and weighs 0.125, so
    // 8 of them add 1.
    EXPECT_DOUBLE_EQ(bo->RetornaPesoTotal(venda), 12 + 1.5 + 0.125 * 8);

    banco.executar("UPDATE PARANF SET VOLUMEMULTIPLO = 'S'");
    // The update above changes nothing when PARANF is empty; this insert adds a row in that case
    // and does nothing otherwise, so the setting is 'S' either way.
    banco.executar("INSERT INTO PARANF (VOLUMEMULTIPLO) SELECT 'S' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARANF)");
    TParametrosBO::destruirInstancia();
    // Now the 24 pieces are divided by the multiple of 6 and give 4 volumes, while the two
    // products without a multiple keep their 3 and 2.
    EXPECT_DOUBLE_EQ(bo->RetornaQuantidadeVolumes(venda), 4 + 3 + 2);
}

// Every item of an enabled situation without a code adds an error line; a
// state listed in UF_INFO_SEM_CBENEF lets CST 90 pass without one.
TEST_F(VendaBO, CodigosDeBeneficio)
{
    banco.executar("UPDATE FILIAIS SET ESTADO = 'PR' WHERE CODEMPRESA = '01'");
    // The session is told its branch again after the state was changed, so that it does not go on
    // with the branch data loaded in SetUp.
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    for (const char* cst : {"90", "40", "20"})
        banco.executar(QStringLiteral("INSERT INTO CODIGOBENEFICIO_CONFIG (UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                                      "HABILITADO) VALUES ('PR', '%1', 0, 1)")
                           .arg(QLatin1String(cst)));
    banco.executar("INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, CODIGOBENEFICIO) "
                   "VALUES ('PR', '000003', '20', 0, 'PR800001')");
    TVendaNF venda;
    // The items carry three-digit CSTs and the configuration two-digit ones, so 090 is checked as
    // 90. The first two items have no code, the third has one for its product, and the fourth has
    // a situation that is not enabled and needs none.
    itemDe(venda, QStringLiteral("000001"), QStringLiteral("PC"), 1, QStringLiteral("090"));
    itemDe(venda, QStringLiteral("000002"), QStringLiteral("PC"), 1, QStringLiteral("040"));
    itemDe(venda, QStringLiteral("000003"), QStringLiteral("PC"), 1, QStringLiteral("020"));
    itemDe(venda, QStringLiteral("000004"), QStringLiteral("PC"), 1, QStringLiteral("000"));

    {
        // Each block has its own recorder, so the lines of one check are not counted in the next.
        ListaGravada lista;
        EXPECT_FALSE(bo->ValidaCodigoBeneficio(nullptr, &venda));
        // Both items without a code are reported: the check goes on after the first error, so the
        // user gets the complete list in one run.
        ASSERT_EQ(lista.linhas.size(), 2);
        EXPECT_EQ(lista.linhas[0].Codigo, QStringLiteral("000001"));
        EXPECT_EQ(lista.linhas[1].Mensagem, QStringLiteral("CST: 040 não foi informado código de benefício."));
        EXPECT_EQ(lista.linhas[1].TipoMensagem, 2);
        EXPECT_TRUE(lista.linhas[1].MensagemDetalhe.startsWith(
            QStringLiteral("De acordo com a Nota Técnica 2019.001, para emissão do documento fiscal para o estado PR\r"
                           " é obrigatório informar o código de benefício fiscal para o CST (040).\r\r")));
    }
    banco.executar("UPDATE PARADIV SET CAMPOSTRING = 'SC,PR' WHERE ID_DESCRICAO = 'UF_INFO_SEM_CBENEF'");
    {
        ListaGravada lista;
        TColVendaNF vendas;
        // The sale lives on the stack, so the shared pointer gets a deleter that does nothing; the
        // default one would try to delete a local object.
        vendas.Adiciona(std::shared_ptr<TVendaNF>(&venda, [](TVendaNF*) {}));
        EXPECT_FALSE(bo->ValidaCodigoBeneficio(&vendas, nullptr));
        // PR is now in the list, so the item with CST 90 passes and the one with 40 is still
        // refused, with a different wording in its detail text.
        ASSERT_EQ(lista.linhas.size(), 1);
        EXPECT_EQ(lista.linhas[0].Codigo, QStringLiteral("000002"));
        EXPECT_TRUE(lista.linhas[0].MensagemDetalhe.contains(QStringLiteral("para o CST informado (040).")));
    }
    {
        ListaGravada lista;
        // The listing is the counterpart of the check: it reports the item that does have a code,
        // as message type 0 where the errors above have type 2.
        bo->ListaCodigosBeneficio(nullptr, &venda);
        ASSERT_EQ(lista.linhas.size(), 1);
        EXPECT_EQ(lista.linhas[0].Mensagem, QStringLiteral("CST: 020 - Código de benefício: PR800001"));
        EXPECT_EQ(lista.linhas[0].TipoMensagem, 0);
    }
}

// A product is refused when it belongs to a tax profile that does not cover the operation. Profile
// 1 holds product 000001 in branch 01, at first for operation 002 alone, while the helper asks for
// operation 001.
TEST_F(VendaBO, PerfilDeImpostoDaOperacao)
{
    const auto valida = [&](const char* Produto) {
        return bo->ValidaPerfilImpostoOperacao(QStringLiteral("01"), QLatin1String(Produto), QStringLiteral("001"));
    };
    banco.executar("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (1, '000001')");
    banco.executar("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (1, '01')");
    banco.executar("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (1, '002')");
    // Without the obligation every product passes.
    EXPECT_TRUE(valida("000001"));
    banco.executar("INSERT INTO PERFILIMPOSTO_CONFIG (OBRIGAPERFILIMPOSTO) VALUES (1)");
    // The obligation is a cached parameter, so the singleton is dropped for the new row to take
    // effect.
    TParametrosBO::destruirInstancia();
    EXPECT_FALSE(valida("000001"));
    // Product 000009 is in no profile, and that passes even with the obligation on.
    EXPECT_TRUE(valida("000009"));
    banco.executar("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (1, '001')");
    // Adding operation 001 to the profile is enough, without dropping the parameters again.
    EXPECT_TRUE(valida("000001"));
}

}  // namespace teste_model_pedidos_venda_venda_bo_test
