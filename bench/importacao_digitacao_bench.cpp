// The entry form's item rules on the embedded engine and a new database,
// over the recording fake screen:
//   (a) a kit of 50 components inserted into the document: its 50 PEDIDOI
//       rows and its kit line in one run;
//   (b) the serials of the item shown loaded from a serial register of
//       10,000 CONTSER rows of the product (2 of them the item's own);
//   (c) a quote of 100 items imported into a new document: header, items,
//       their taxes and the document rebuilt from the stored rows;
//   (d) a PDV order of 100 items imported on the form's activation: the
//       origin's checks, the header, the items and the mark on the origin.
// Prints the median and the slowest of several runs and the statements run
// per run (MOVANTA_BENCH_SQL=1 also lists the most frequent ones).
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target importacao_digitacao_bench
//   build-bench/bench/importacao_digitacao_bench
#include "banco_novo_bench.h"
#include "digitacao_bench_comum.h"
#include "login_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"
#include "invoicing/entryform/visao_falsa.h"

#include "core/conexao/conexao.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/items/kits_documento_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/items/seriais_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/motor/impostos_pedido.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kititem.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Sets the number of components in the register, the price of the kit and the row count expected
// at the end. The printed label of (a) has its 50 written out, so change it as well.
constexpr int kComponentes = 50;
constexpr int kSeriais = 10000;
// Shared by (c) and (d): the quote and the PDV order have the same 100 products.
constexpr int kItensOrcamento = 100;
constexpr int kVezes = 7;

// The kit dialog: each component of the register as a sale item of
// quantity 1 and price 2.
class KitBench : public IDialogosDigEmNf {
public:
    // Answers at once in place of a user. The items are built from the components that the kit
    // already holds, in their order, and the kit's own quantity and price are changed through the
    // reference, so the caller gets its results in two places.
    std::shared_ptr<TColItens> DetalhamentoDeKit(std::unique_ptr<TKitcab>& Kit, const TAberturaKit& Abertura) override
    {
        auto itens = std::make_shared<TColItens>(Abertura.Venda);
        for (const TKititem* c : Kit->GetItens()->Itens()) {
            auto produto = std::make_shared<TProduto>();
            produto->SetCodprod(c->GetCodprod());
            auto item = std::make_shared<TItem>();
            item->SetProduto(produto);
            item->SetQuantidade(1);
            item->SetPrecoVenda(2);
            itens->Adiciona(item);
        }
        Kit->SetQuantidade(1);
        // Equals the sum of the items: 50 components of quantity 1 at price 2 make 100.
        Kit->SetPcounitario(2 * kComponentes);
        return itens;
    }
};

using digitacaoBench::contar;
using digitacaoBench::imprimir;

// Pads a number to six digits, so 7 becomes '000007'. Codes 1 to 50 are the components and 51 is
// the product with serials; the kit itself has '000900', which the components must not reach.
QString codigo(int N) { return QStringLiteral("%1").arg(N, 6, 10, QLatin1Char('0')); }

}  // namespace

int main(int argc, char** argv)
{
    // No widgets are created, since the screen is a fake, so the core application object is enough
    // and no display platform is needed.
    QCoreApplication app(argc, argv);
    const bool listarComandos = qEnvironmentVariableIntValue("MOVANTA_BENCH_SQL") == 1;
    BancoNovoBench banco(QStringLiteral("IMPORTACAODIGITACAO.FDB"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('01', "
                                  "'LOJA', 'SP') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'N'"));
    // Inserts a row only when PARAFAT is empty; RDB$DATABASE has exactly one row, so at most one
    // is added. The update that follows covers the case where a row was already there, and both
    // ways end with CONTROLESERIE at 'S'.
    banco.executar(QStringLiteral("INSERT INTO PARAFAT (CONTROLESERIE) SELECT 'S' FROM RDB$DATABASE "
                                  "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)"));
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CONTROLESERIE = 'S'"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES ('00000001', 'MARIA', "
                                  "'1')"));
    // The stored header of the document used in (a) and (b). The header object built further down
    // repeats this key.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                                  "VALUES ('01', '51', '00000100', '00000001')"));
    // Runs one past the components: product 51 is the only one with serial control, and it is kept
    // out of the kit so that (a) is not slowed by serials.
    for (int i = 1; i <= kComponentes + 1; ++i)
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, PRECO, GRADE, "
                                      "CONTROLELOTE, CONTROLESERIE) VALUES ('%1', 'P', 'R', 'UN', 2, 0, 'N', '%2')")
                           .arg(codigo(i), i == kComponentes + 1 ? QStringLiteral("S") : QStringLiteral("N")));
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, PRECO, GRADE, "
                                  "CONTROLELOTE, CONTROLESERIE) VALUES ('000900', 'KIT', 'R', 'UN', 100, 0, 'N', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (7, '000900', 0)"));
    for (int i = 1; i <= kComponentes; ++i)
        banco.executar(QStringLiteral("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) VALUES (7, '%1', "
                                      "'0000', 1)")
                           .arg(codigo(i)));
    // The serial register: the product's 10,000 units, two of them
    // reserved for item 1 of the document.
    {
        const QString serial = codigo(kComponentes + 1);
        // Writes 9,998 serials, N0 to N9997, and the two reserved ones below bring the register to
        // 10,000. They are spread over 500 document numbers and carry no reservation.
        banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                      "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, ID_ITEM) VALUES ('N' || :I, '%2', '01', '01', "
                                      "LPAD(MOD(:I, 500), 8, '0'), '00000001', 'S', 0); I = I + 1; END END")
                           .arg(kSeriais - 2)
                           .arg(serial));
        // The reservation names type '51', document '00000100' and item 1, which is the document
        // and the current item set before (b). If one of these changes alone, the load no longer
        // finds the two serials that the exit code requires.
        for (const char* s : {"R1", "R2"})
            banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                          "CODIGOAGENTE, MOVATUAL, ID_ITEM, TIPODOCRESERVA, DOCTORESERVA, "
                                          "ID_ITEM_RESERVA) VALUES ('%1', '%2', '01', '01', '00000099', "
                                          "'00000001', 'S', 0, '51', '00000100', 1)")
                               .arg(QLatin1String(s), serial));
    }
    Mensagens mensagens;
    const LoginBench login;
    KitBench kit;
    Registro<IDialogosDigEmNf>::registrar(&kit);
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    // Stock is given as a factory that builds an object for the connection it receives, whereas
    // taxes are given as one shared object. Both are taken back at the end of main.
    TItemBO::DefinirEstoque([](TSQLConnection* c) { return std::make_shared<TEstoqueBO>(c); });
    TItemBO::DefinirImpostos(std::make_shared<TImpostosPedido>());

    VisaoDigEmNfFalsa visao;
    TMotorDigEmNf motor(visao, conexao);
    // Built by hand because the CDOPERC row '007' is inserted only in the setup of (c).
    TCdoperc op;
    op.SetCodoper(QStringLiteral("007"));
    op.SetTpoperacao(QStringLiteral("2"));
    op.SetDevvenda(QStringLiteral("N"));
    op.SetAtualest(QStringLiteral("N"));
    motor.CdOperc() = op;
    // Kept as a pristine copy: limparKit builds a new header from it for each round, so what one
    // insertion changes in the header of the sale does not reach the next.
    TPedidoc cab;
    cab.SetCodempresa(QStringLiteral("01"));
    cab.SetTipopedido(QStringLiteral("51"));
    cab.SetCodpedido(QStringLiteral("00000100"));
    cab.SetCodcliente(QStringLiteral("00000001"));
    motor.PedidoC() = cab;
    // The fields of the fake screen have to agree with the header and the operation given to the
    // engine above.
    for (const auto& [campo, texto] :
         {std::pair{"CodPedido", "00000100"}, {"CodCliente", "00000001"}, {"CodOper", "007"}})
        visao.textos[QLatin1String(campo)] = QLatin1String(texto);

    // Puts both the tables and the engine's memory back to an empty document. Clearing just one
    // side would leave rows or items of the previous round, and the final count of 50 rows would
    // no longer hold.
    const auto limparKit = [&] {
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI"));
        banco.executar(QStringLiteral("DELETE FROM DOCUMENTOKIT"));
        motor.PedidoI().clear();
        motor.VendaNF().DefinirVendaAtual(std::make_shared<TVendaNF>());
        motor.VendaNF().VendaAtual()->vCabecalho = std::make_shared<TPedidoc>(cab);
    };
    // A refused insertion is only reported here and the run goes on; the row count in the exit
    // code is what makes it fail.
    const auto inserirKit = [&] {
        if (!motor.RegrasItem().KitsDocumento().FInsereItensKit(QStringLiteral("000900"), false))
            std::fprintf(stderr, "kit não inserido\n");
    };
    const Tempos tempoKit = medir(kVezes, limparKit, inserirKit);
    // Counts what the last round left. As the cleaning comes before each insertion and not after
    // it, exactly one kit should be present.
    const int linhasKit = contar(banco.cn, QStringLiteral("SELECT COUNT(*) FROM PEDIDOI"));
    imprimir("(a) kit de 50 componentes inserido", tempoKit, "1000 ms");
    std::printf("  %d linhas do kit, %d linhas de kit no documento\n", linhasKit,
                contar(banco.cn, QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOKIT")));
    // Takes the action first and its cleaning second, the opposite of medir's order. It runs after
    // the counts were read, so the extra insertions can't disturb them.
    if (listarComandos)
        imprimirMaisExecutados("(a)", 8, inserirKit, limparKit);

    // Serials are looked up for the current item, and the reserved ones belong to item 1.
    motor.Itens().DefinirIdItemAtual(1);
    const QString produtoSerial = codigo(kComponentes + 1);
    const auto carregar = [&] { motor.RegrasItem().Seriais().PCarregaSeriesItem(produtoSerial, false); };
    // Nothing is cleaned between rounds. The expected 2 serials after seven loads therefore also
    // show that a load replaces the list instead of adding to it; adding would give 14.
    const Tempos tempoSeriais = medir(kVezes, [] {}, carregar);
    // The list may be absent, in which case the count is 0 and the run fails at the end.
    const int carregados = motor.SeriaisSel() ? static_cast<int>(motor.SeriaisSel()->size()) : 0;
    imprimir("(b) seriais do item entre 10.000 do produto", tempoSeriais, "300 ms");
    // The message counter isn't reset between parts, so the figures printed for (c) and (d)
    // include the messages of the parts before.
    std::printf("  %d seriais do item, %d mensagens\n", carregados, mensagens.quantas);

    // The quote: 100 products taxed in full, a sale operation, the
    // client's city and the CST-CFOP link the items' taxes read.
    for (const char* sql :
         {"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)",
          "UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CIDADE', 'SP') MATCHING "
          "(CODCIDADE)",
          "UPDATE CLIENTE SET ATIVO = 'S', CLIBLOQUEADO = 'N', ESTADO = 'SP', ESTADOENT = 'SP', PESSOA_FJ = 'F', "
          "CGCCPF = '52998224725', INSCEST = '', CODCIDADE = '00001'",
          "UPDATE FILIAIS SET CODCIDADE = '00001', CGC = '11222333000181', ABERTOINIFISC = '2026-12-01', "
          "ABERTOFIMFISC = '2026-12-31'",
          "UPDATE OR INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('01', '22011000') MATCHING (CODCLASFIS)",
          "UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)",
          "INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')",
          "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2, ATIVO, GERAREC, ICMS, GERALIVROS, ATUALEST) "
          "VALUES ('007', 'VENDA', '2', '5102', '', 'S', 'S', 'S', '1', 'N')",
          "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0012', 'CARLOS', 'S', 3)",
          "INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DESCONTOVALOR, DESCONTOPERC, FRETE, "
          "TAXASERVICO, TOTALORCAMENTO) VALUES ('01', '00000050', '00000001', '0012', 0, 0, 0, 0, 1000)"})
        banco.executar(QString::fromUtf8(sql));
    for (int i = 1; i <= kItensOrcamento; ++i) {
        // A 7 followed by five digits gives '700001' to '700100', clear of the component codes and
        // of the kit.
        const QString produto = QStringLiteral("7%1").arg(i, 5, 10, QLatin1Char('0'));
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, CODCLASFIS, GRADE, "
                                      "UNIDADESAIDA, UNIDADEENT, PRECO, CODTRIBUT00, CODTIPOPRODUTO, CONTROLELOTE, "
                                      "CONTROLESERIE) VALUES ('%1', 'ITEM', 'S', 'R', '01', 0, 'UN', 'UN', 10, '000', "
                                      "'00', 'N', 'N')")
                           .arg(produto));
        banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(produto));
        // One unit at 10 for each of 100 products adds up to the 1000 stored as the quote's total.
        // Changing the number of items or the price means changing that total too.
        banco.executar(QStringLiteral("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, "
                                      "PRECOUNIT, DESCONTOVLR) VALUES ('01', '00000050', '%1', '0000', 1, 10, 0)")
                           .arg(produto));
    }
    RegistrarDocumentosDav();
    // Discards the parameters object, so that whatever it held from (a) and (b) isn't carried into
    // the imports, whose setup has just changed the tables.
    TParametrosBO::destruirInstancia();
    IDialogosDigEmNf::TOrcamentoEscolhido escolha;
    escolha.CodOrc = QStringLiteral("00000050");
    escolha.CodEmpresa = QStringLiteral("01");
    // Brings the target document '00000200' back to not existing. Only items of type '51' are
    // deleted, because limparPdv also calls this and the items of its origin, type '55', must
    // survive.
    const auto limparOrcamento = [&] {
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI WHERE TIPOPEDIDO = '51'"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000200'"));
        // Header, items, sale and operation are all emptied, so each import has to build them
        // itself and can't profit from the round before.
        motor.PedidoC().reset();
        motor.PedidoI().clear();
        motor.VendaNF().DefinirVendaAtual(nullptr);
        motor.CdOperc().reset();
        motor.Quadro().DefinirOpcaoCab(QStringLiteral("I"));
        motor.Quadro().DefinirOpcaoItem({});
        motor.GravacaoCab().DefinirUFEmpresa(QStringLiteral("SP"));
        // Written again in every round, since an import may change what the screen shows.
        // CodPedido must be the number deleted above, or the second round would meet the rows of
        // the first.
        for (const auto& [campo, texto] :
             {std::pair{"CodPedido", "00000200"}, {"CodCliente", "00000001"}, {"CodOper", "007"},
              {"DataPedido", "19/12/2026"}, {"CodVendedor", "0012"}, {"CFOPCabec", "5102"}, {"CodPrazo", ""}})
            visao.textos[QLatin1String(campo)] = QLatin1String(texto);
    };
    const auto importar = [&] {
        if (!motor.Importacao().FImportaOrcamento(escolha))
            std::fprintf(stderr, "orçamento não importado\n");
    };
    const Tempos tempoOrcamento = medir(kVezes, limparOrcamento, importar);
    const int linhasOrcamento =
        contar(banco.cn, QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '00000200'"));
    imprimir("(c) orçamento de 100 itens importado", tempoOrcamento, "3000 ms");
    // Statements of a run divided by the items: 450 statements over 100 items print as 4.5. A
    // figure that grows with the number of items points to repeated reads.
    std::printf("  %d itens, %.1f comandos por item, %d mensagens\n", linhasOrcamento,
                tempoOrcamento.comandos / kItensOrcamento, mensagens.quantas);
    if (listarComandos)
        imprimirMaisExecutados("(c)", 10, importar, limparOrcamento);

    // The origin of (d), under its own type and number. Its total of 1000 matches the 100 items of
    // 1 unit at 10 added below.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, "
                                  "FATURADO, TOTALPEDIDO, DESCONTOVLR, DESCONTOPERC, TIPOFRETE, FRETE) VALUES ('01', "
                                  "'55', '00000777', '00000001', '0012', 'N', 1000, 0, 0, '0', 0)"));
    // Uses the products created for the quote, so that setup has to come first. The first arg
    // fills the padded product code and the second the plain item number: i = 12 gives '700012'
    // and 12.
    for (int i = 1; i <= kItensOrcamento; ++i)
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT, UNIDADESAIDA, CANCELADO) VALUES ('01', "
                                      "'55', '00000777', '00000001', '7%1', '0000', %2, 1, 10, 'UN', 'N')")
                           .arg(i, 5, 10, QLatin1Char('0'))
                           .arg(i));
    // The order matters: limparOrcamento empties the operation, which is then loaded again. Called
    // last, it would leave the import without one.
    const auto limparPdv = [&] {
        limparOrcamento();
        // Takes back the mark that an import leaves on the origin, so every round starts from an
        // order not yet imported.
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET STATUSPEDIDO = NULL WHERE TIPOPEDIDO = '55'"));
        // The result is dereferenced without a test, which relies on the row '007' inserted during
        // the setup of (c).
        motor.CdOperc() = *TCdopercDaoImpl(conexao).BuscaPorCodigo(QStringLiteral("007"));
        motor.Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
        // PImportaPDV takes no arguments: the origin's branch, type and number are left here for
        // it, and set again for each round.
        motor.Importacao().DefinirOrigemPendente(QStringLiteral("01"), QStringLiteral("55"));
        motor.Importacao().DefinirCodPedidoImp(QStringLiteral("00000777"));
    };
    const auto importarPdv = [&] {
        if (!motor.Importacao().PImportaPDV())
            std::fprintf(stderr, "pedido não importado\n");
    };
    const Tempos tempoPdv = medir(kVezes, limparPdv, importarPdv);
    // The type keeps the origin's own 100 items out of the count, and the number keeps out those
    // of any other document.
    const int linhasPdv = contar(banco.cn, QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '51' AND "
                                                          "CODPEDIDO = '00000200'"));
    imprimir("(d) pedido do PDV de 100 itens importado", tempoPdv, "3000 ms");
    std::printf("  %d itens, %.1f comandos por item, %d mensagens\n", linhasPdv, tempoPdv.comandos / kItensOrcamento,
                mensagens.quantas);
    if (listarComandos)
        imprimirMaisExecutados("(d)", 10, importarPdv, limparPdv);
    // Pairs with RegistrarDocumentosDav, and comes after the last import and its optional listing.
    RemoverDocumentosDav();

    // The registry holds a plain pointer to a local object, so it is cleared before main returns.
    // The item object is then destroyed before the stock factory and the taxes are withdrawn.
    Registro<IDialogosDigEmNf>::registrar(nullptr);
    TItemBO::destruirInstancia();
    TItemBO::DefinirEstoque({});
    TItemBO::DefinirImpostos(nullptr);
    // Needs the right counts as well as the times, so a run that quickly did nothing can't pass.
    // Times are judged by the median and must be strictly below the limit: 1000 ms for the kit
    // fails.
    return linhasKit == kComponentes && carregados == 2 && linhasOrcamento == kItensOrcamento &&
                   linhasPdv == kItensOrcamento && tempoKit.mediana < 1000 && tempoSeriais.mediana < 300 &&
                   tempoOrcamento.mediana < 3000 && tempoPdv.mediana < 3000
               ? 0
               : 1;
}
