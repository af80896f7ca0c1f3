// The entry form's return items on the embedded engine and a new database,
// over the recording fake screen: 200 chosen origin rows (50 products, two
// prices each, two rows per price) turned into the document's 100 items
//   (a) in memory only (the rows matched to items);
//   (b) with their save: every PEDIDOI row and its returned rows in one
//       transaction;
// an exchange import of 100 lines into a new document (header, items and
// links in one transaction)
//   (e) "Com Docto. de Origem";
// and the volume-label window's selection of the branch's invoices over an
// NFSAIDC of 20,000 rows, all of them in the period, into its grid
//   (f) the standard model;
//   (g) a custom label model whose stored SELECT joins the customer.
// Prints the median and the slowest of several runs and the statements run.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target devolucao_digitacao_bench
//   build-bench/bench/devolucao_digitacao_bench
#include "invoicing/entryform/labels/controles_etiquetas_volume.h"
#include "banco_novo_bench.h"
#include "digitacao_bench_comum.h"
#include "login_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"
#include "invoicing/entryform/visao_falsa.h"

#include "core/conexao/conexao.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_trocas_dig_em_nf.h"
#include "invoicing/entryform/labels/etiquetas_volume_dig_em_nf.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "support/visao_controles_falsa.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Fifty products at two prices over two passes make 50 x 2 x 2 = 200 origin rows, and rows of
// equal product and price merge into 100 items. The checks use 2 * kProdutos and 4 * kProdutos and
// follow this value, but the printed titles and the time limits are fixed text and numbers.
constexpr int kProdutos = 50;
constexpr int kVezes = 7;

// Rows differ only in product, price and origin item id. They share the source invoice, grade,
// unit and tax, so nothing but product and price can split them into separate items.
std::shared_ptr<TPedidoidevolucao> linhaOrigem(int Produto, double Preco, int Origem)
{
    auto l = std::make_shared<TPedidoidevolucao>();
    // Pads to six digits, so product 7 becomes 000007. The PRODUTO rows inserted in main are
    // padded the same way, and the two must stay equal for the rows to name existing products.
    l->SetCodprod(QStringLiteral("%1").arg(Produto, 6, 10, QLatin1Char('0')));
    l->SetCodgrade(QStringLiteral("0000"));
    l->SetPreco(Preco);
    l->SetQuantidade(1);
    l->SetUnidade(QStringLiteral("UN"));
    l->SetTipoDoctoOrigem(QStringLiteral("NF"));
    l->SetDoctoOrigem(QStringLiteral("00000777"));
    l->SetCompDoctoOrigem(QStringLiteral("1"));
    l->SetId_itemOrigem(Origem);
    l->GetImpostos()->GetICMS()->SetCST(QStringLiteral("000"));
    l->GetImpostos()->GetICMS()->SetAliquota(18);
    return l;
}

// The 200 rows the selection dialog hands back, made afresh for each run.
class SelecaoBench : public IDialogosDigEmNf {
public:
    // Ignores the request and the item, which is why the in-memory run can pass an empty request
    // and a null item. Rows are appended to whatever Linhas already holds, and they are new
    // objects on each call, so nothing a run changes in them reaches the next run.
    bool SelecaoDocumentoOrigem(const TAberturaDocumentoOrigem&, TItem*, TColPedidoidevolucao& Linhas) override
    {
        // The counter runs on through both passes, which keeps each origin id unique from 1 to
        // 200. With the pass as the outer loop, the two rows of one product and price lie 100
        // apart: product 1 at 10.0 gets ids 1 and 101. The matching therefore has to find an
        // earlier item, not just compare neighbouring rows.
        int origem = 0;
        for (int vez = 0; vez < 2; ++vez)
            for (int p = 1; p <= kProdutos; ++p)
                for (double preco : {10.0, 12.5})
                    Linhas.Adiciona(linhaOrigem(p, preco, ++origem));
        return true;
    }
};

// Keeps the window's control texts in the fake base class, under the names of the real controls.
// Refreshing and closing do nothing, so no drawing enters the measured time; the result is read
// from the label object's own grid.
class VisaoEtiquetasBench : public VisaoControlesFalsa<IVisaoEtiquetasVolume> {
public:
    VisaoEtiquetasBench() : VisaoControlesFalsa(controlesEtiquetasVolume::Nomes) {}
    void AtualizarGrade() override {}
    void AtualizarModelos() override {}
    void Fechar() override {}
};

constexpr int kNotas = 20000;
// Sets the lines of the exchange, the products created for them in main and the item count
// expected at the end, so the three stay in step.
constexpr int kLinhasTroca = 100;

// The exchange dialog hands back one exchange of 100 lines, made afresh for
// each run.
class TrocasBench : public SelecaoBench {
public:
    // Deriving from SelecaoBench lets one registered object answer both the origin-row dialog and
    // this one. The exchange exists only as objects in memory: main inserts no order 00000077.
    std::optional<TTrocasSelecionadas> SelecionaTrocas(const QString&, bool) override
    {
        auto troca = std::make_shared<TPedidoc>();
        troca->SetTipopedido(QStringLiteral("55"));
        troca->SetCodpedido(QStringLiteral("00000077"));
        troca->SetCodcliente(QStringLiteral("00000001"));
        // A null QTime with a valid date gives midnight in Qt.
        troca->SetDatapedido(QDateTime(QDate(2026, 12, 10), QTime()));
        auto itens = std::make_shared<TColPedidoi>();
        for (int i = 1; i <= kLinhasTroca; ++i) {
            auto l = std::make_unique<TPedidoi>();
            // Codes 100001 to 100100 stay clear of the return's products 000001 to 000050 and must
            // equal those main inserts before the import runs.
            l->SetCodprod(QStringLiteral("%1").arg(100000 + i));
            l->SetCodgrade(QStringLiteral("0000"));
            l->SetTipopedido(QStringLiteral("55"));
            l->SetCodpedido(QStringLiteral("00000077"));
            l->SetQuantidade(1);
            l->SetPrecounit(5);
            l->SetUnidadesaida(QStringLiteral("UN"));
            l->SetIdTroca(QStringLiteral("T1"));
            // The sequence and the item id are both the line number, so they are unique within the
            // exchange.
            l->SetSequencia(i);
            l->SetId_Item(i);
            itens->Add(std::move(l));
        }
        troca->SetItens(itens);
        return TTrocasSelecionadas{troca, 2};
    }
};

using digitacaoBench::contar;
using digitacaoBench::imprimir;

}  // namespace

// Runs the parts in a fixed order on one database and one engine object. Each part adds the master
// rows it needs just before its runs, and the counts of (b) are taken before (e) writes items to
// the same table. The exit code is 0 only if the saved counts and the limited medians hold.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("DEVOLUCAODIGITACAO.FDB"));
    // Works whether or not the new database already holds branch 01; a plain INSERT would fail on
    // an existing key.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('01', "
                                  "'LOJA', 'SP') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'N'"));
    banco.executar(QStringLiteral("UPDATE PARANF SET USADEVOLUCAOPORITEM = 1"));
    // The engine gets the same operation as an object further down. Change the row and the object
    // together, or the database and the engine will disagree.
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, DEVCMP, ICMS, ATUALEST) "
                                  "VALUES ('009', 'A', 'S', 'N', 'S', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES ('00000001', 'MARIA', "
                                  "'1')"));
    // The header must exist first, because the return adds its items to order 000100, the number
    // typed into the fake form below.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER) "
                                  "VALUES ('01', '51', '000100', '00000001', '009')"));
    for (int i = 1; i <= kProdutos; ++i)
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, PRECO, GRADE, "
                                      "CONTROLELOTE, CONTROLESERIE) VALUES ('%1', 'P', 'P', 'UN', 10, 0, 'N', 'N')")
                           .arg(i, 6, 10, QLatin1Char('0')));
    Mensagens mensagens;
    const LoginBench login;
    TrocasBench selecao;
    // The registry is given the address of a local object, so main has to clear the entry before
    // it returns.
    Registro<IDialogosDigEmNf>::registrar(&selecao);
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();

    // Declared before the engine that receives it, so it is also destroyed after it.
    VisaoDigEmNfFalsa visao;
    TMotorDigEmNf motor(visao, conexao);
    TCdoperc op;
    op.SetCodoper(QStringLiteral("009"));
    op.SetTpoperacao(QStringLiteral("A"));
    op.SetDevvenda(QStringLiteral("S"));
    op.SetDevcmp(QStringLiteral("N"));
    op.SetIcms(QStringLiteral("S"));
    motor.CdOperc() = op;
    motor.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    // Only the first pair is spelled out; the other braces take its type, a pair of C strings.
    // These texts stand in for what the user would have typed.
    for (const auto& [campo, texto] : {std::pair{"CodPedido", "000100"}, {"CodCliente", "00000001"},
                                       {"CodOper", "009"}, {"CodProd", ""}})
        visao.textos[QLatin1String(campo)] = QLatin1String(texto);

    // There is nothing to reset between runs, as no run writes to the database. The time includes
    // building the 200 row objects, since the dialog is called inside the timed step.
    const Tempos memoria = medir(
        kVezes, [] {},
        [&] {
            TColPedidoidevolucao linhas;
            selecao.SelecaoDocumentoOrigem({}, nullptr, linhas);
            // Both passes must fold into one item per product and price, 100 in all. A wrong count
            // is reported on stderr only; the exit code looks at the saved rows.
            if (TDocumentosOrigemDigEmNf(motor).FMontaItensDevolucao(linhas, false).size() != 2 * kProdutos)
                std::fprintf(stderr, "itens errados\n");
        });
    imprimir("(a) 200 linhas de origem em itens (memória)", memoria, "-");

    // Runs before each timed save. Without the deletes the items would add up over the runs, to
    // 700 after seven, and the counts below would not match. Returned rows go before the items
    // they belong to, and the item option is set back to the value the first run started with.
    const auto limpar = [&] {
        banco.executar(QStringLiteral("DELETE FROM PEDIDOIDEVOLUCAO"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI"));
        motor.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    };
    // No rows are passed in: they come from the registered dialog, while the document and its
    // operation come from the engine and the form texts.
    const Tempos gravacao =
        medir(kVezes, limpar, [&] { TDocumentosOrigemDigEmNf(motor).PSelecionaDocumentosOrigem(); });
    // Both counts show the last run alone, because every run starts from empty tables. They are
    // taken here because the exchange import adds its own rows to PEDIDOI later.
    const int itens = contar(banco.cn, QStringLiteral("SELECT COUNT(*) FROM PEDIDOI"));
    const int linhas = contar(banco.cn, QStringLiteral("SELECT COUNT(*) FROM PEDIDOIDEVOLUCAO"));
    imprimir("(b) 200 linhas de origem em itens gravados", gravacao, "1000 ms");
    std::printf("  %d itens, %d linhas devolvidas, %d mensagens\n", itens, linhas, mensagens.quantas);

    // From here on the rows serve the exchange import. Operation 007, its CFOP 5102 and tax code
    // 000 are tied together by the CST_CFOP row below.
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO, GERAREC, ICMS, "
                                  "GERALIVROS, ATUALEST) VALUES ('007', 'TROCA', '2', '5102', 'S', 'N', 'S', '1', 'N')"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', "
                                  "'CIDADE', 'SP') MATCHING (CODCIDADE)"));
    // Has no WHERE, so it completes every customer in the table. The CPF has matching check
    // digits: the first nine digits, 529982247, yield 2 and then 5.
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = 'SP', ESTADOENT = 'SP', CODCIDADE = '00001', ATIVO = "
                                  "'S', CLIBLOQUEADO = 'N', PESSOA_FJ = 'F', CGCCPF = '52998224725'"));
    banco.executar(QStringLiteral("UPDATE FILIAIS SET CODCIDADE = '00001'"));
    // Clearing the table leaves a single parameter row. Both of its columns name 007, so the
    // import ends up with the same operation whichever one it reads.
    banco.executar(QStringLiteral("DELETE FROM PARAMTROCAS"));
    banco.executar(QStringLiteral("INSERT INTO PARAMTROCAS (CODOPERDOCTOIDENT, CODOPERDOCTONAOIDENT) VALUES ('007', "
                                  "'007')"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('01', '22011000') "
                                  "MATCHING (CODCLASFIS)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)"));
    banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')"));
    // Creates the product behind every exchange line, with its detail row. The class 01 and tax
    // code 000 used here were inserted just above.
    for (int i = 1; i <= kLinhasTroca; ++i) {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, CODCLASFIS, GRADE, "
                                      "UNIDADESAIDA, UNIDADEENT, PRECO, CODTRIBUT00, CODTIPOPRODUTO, CONTROLELOTE, "
                                      "CONTROLESERIE) VALUES ('%1', 'TROCA', 'S', 'R', '01', 0, 'UN', 'UN', 5, '000', "
                                      "'00', 'N', 'N')")
                           .arg(100000 + i));
        banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(100000 + i));
    }
    banco.executar(QStringLiteral("UPDATE PARAFAT SET NUMERARPEDAUTO = 'S'"));
    // An exchange reads its DAV as the program does.
    RegistrarDocumentosDav();
    // The stock object is a shared instance that this pointer must not own. The empty deleter
    // keeps it alive when the last shared_ptr goes; the default one would delete it.
    TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
        return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
    });
    TCdoperc troca;
    troca.SetCodoper(QStringLiteral("007"));
    troca.SetTpoperacao(QStringLiteral("2"));
    troca.SetNop(QStringLiteral("5102"));
    troca.SetIcms(QStringLiteral("S"));
    int mensagensAntes = 0;
    // Puts the database and the engine back to an unsaved order 00000200 before each run, items
    // deleted ahead of their header. The operation is assigned again as well, so nothing a run
    // changes in it carries over.
    const auto novoDocumento = [&] {
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI WHERE CODPEDIDO = '00000200'"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000200'"));
        motor.CdOperc() = troca;
        motor.Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
        motor.Quadro().DefinirOpcaoCab(QStringLiteral("I"));
        // The return runs left an item option set; this import starts with none.
        motor.Quadro().DefinirOpcaoItem({});
        for (const auto& [campo, texto] :
             {std::pair{"CodPedido", "00000200"}, {"CodCliente", "00000001"}, {"CodOper", "007"},
              {"DataPedido", "19/12/2026"}, {"CFOPCabec", "5102"}, {"CodProd", ""}})
            visao.textos[QLatin1String(campo)] = QLatin1String(texto);
        // Taken again before every run, so the difference printed later covers only the last one.
        mensagensAntes = mensagens.quantas;
    };
    const Tempos trocas =
        medir(kVezes, novoDocumento, [&] { TImportacaoTrocasDigEmNf(motor).menuComDoctoClick(); });
    // The filter by order number leaves out the 100 return items that are still in PEDIDOI under
    // order 000100.
    const int itensTroca = contar(banco.cn, QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '00000200'"));
    imprimir("(e) troca de 100 linhas importada", trocas, "3000 ms");
    std::printf("  %d itens, %d mensagens na última\n", itensTroca, mensagens.quantas - mensagensAntes);

    // One block loops on the server, which spares 20,000 separate statements. Numbers run from
    // 00000000 to 00019999 and volumes from 1 to 9: for I = 10 the invoice is 00000010 with
    // MOD(10, 9) + 1 = 2 volumes and a total of 110.
    banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                  "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, QTDVOLUMES, CODCLIENTE, "
                                  "TOTALNF) VALUES ('01', LPAD(:I, 8, '0'), '1', '2026-03-01', MOD(:I, 9) + 1, "
                                  "'00000001', 100 + :I); I = I + 1; END END")
                       .arg(kNotas));
    // The LEFT JOIN matches at most one customer per invoice and drops no invoice, so this model
    // must fill as many grid rows as the standard one.
    banco.executar(QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA, COMANDO) VALUES ('001', "
                                  "'CAIXAS', 'N', ' Select NFSAIDC.NUMNF,NFSAIDC.SERIE,NFSAIDC.QTDVOLUMES,"
                                  "NFSAIDC.TOTALNF,CLIENTE.NOME From NFSAIDC LEFT JOIN CLIENTE ON "
                                  "(NFSAIDC.CODCLIENTE = CLIENTE.CODCLIENTE) ')"));
    VisaoEtiquetasBench tela;
    int linhasGrade = 0;
    // Calls the window's handlers by hand in the order a user would trigger them: open, activate,
    // choose the model, filter. Each text is set before its handler, which is called to act on it.
    // The label object is new for each run, but the fake window is shared by all of them.
    const auto etiquetasNaGrade = [&](bool Modelo) {
        TEtiquetasVolumeDigEmNf etiquetas(motor, tela);
        etiquetas.BtEtqVolClick();
        etiquetas.FEtqVolActivate();
        if (Modelo) {
            tela.DefinirTexto(QStringLiteral("rbEtqPerson"), QStringLiteral("S"));
            etiquetas.rbEtqPersonClick();
            tela.DefinirTexto(QStringLiteral("CodEtq"), QStringLiteral("001"));
            etiquetas.CodEtqChange();
        }
        etiquetas.BtFiltrarClick();
        // The grid has one row more than the invoices, so 20,001 rows count as 20,000.
        linhasGrade = etiquetas.GridNf().Linhas() - 1;
    };
    const Tempos padrao = medir(kVezes, [] {}, [&] { etiquetasNaGrade(false); });
    imprimir("(f) etiquetas: 20.000 notas na grade (modelo padrão)", padrao, "1000 ms");
    // Kept aside because the custom model's runs overwrite linhasGrade.
    const int linhasPadrao = linhasGrade;
    const Tempos personalizado = medir(kVezes, [] {}, [&] { etiquetasNaGrade(true); });
    imprimir("(g) etiquetas: 20.000 notas na grade (modelo personalizado)", personalizado, "1000 ms");
    std::printf("  %d e %d linhas na grade, %d mensagens\n", linhasPadrao, linhasGrade, mensagens.quantas);
    // The registered dialog, the stock hook and the DAV registration are undone while the local
    // objects still exist, so no global entry outlives what it points to.
    Registro<IDialogosDigEmNf>::registrar(nullptr);
    TItemBO::DefinirEstoque({});
    RemoverDocumentosDav();
    // Expects 100 items, 200 returned rows, 100 exchange items and 20,000 grid rows for each
    // model. The millisecond limits repeat those in the printed titles, so change both together.
    // The in-memory run has no limit.
    return itens == 2 * kProdutos && linhas == 4 * kProdutos && gravacao.mediana < 1000 && itensTroca == kLinhasTroca
                   && trocas.mediana < 3000 && linhasPadrao == kNotas
                   && linhasGrade == kNotas && padrao.mediana < 1000 && personalizado.mediana < 1000
               ? 0
               : 1;
}
