// The several-orders invoice screen's heavy steps on a new database.
//
// Form printing: one invoice of 1,000 lines (20 orders of 50 products
// each, every product distinct) printed by the invoice layout on forms of
// 20 item lines, into a page file. Prints the median and the worst of five
// prints, the statements of the last one and the forms printed.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target nfvarped_bench
//   build-bench-release/bench/nfvarped_bench
//   MOVANTA_BENCH_SQL=1 build-bench-release/bench/nfvarped_bench   (the statements run most)
//
// The several-orders billing on 20 orders of one customer, each with the
// same 50 products, on the embedded engine and a new database:
//   (a) the search of the customer's billable orders;
//   (b) marking them all and closing the selection (checks, loading, locks,
//       the payment composite);
//   (c) "Faturar" on paper into one invoice, and (d) the same rows written
//       again by plain prepared inserts in one transaction;
//   (e) "Faturar" on a branch issuing NF-e, the send answered at once, and
//       (f) its rows by plain inserts.
// Prints the median and the slowest of several runs and the statements per
// order item.
#include "invoicing/several_orders/engine/controles_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "banco_novo_bench.h"
#include "linhas_bench.h"
#include "login_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"
#include "support/visao_controles_falsa.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/printing/formulario_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/execucao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/registro_modelo.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

// Builds small Firebird-style test data, drives the several-orders invoice code without a screen
// and reports times and statement counts. The printing part writes one finished invoice and its
// layout, prints it repeatedly and searches the page file for the last item and form. The billing
// part runs search, marking, closing, payment and billing in that order on one engine, whose fake
// view holds the field values. Each billing is set against plain inserts of the rows it left, with
// the tables cleared before each run. A failed check returns false, which main turns into exit
// code 1.
constexpr int kPedidosFormulario = 20;
constexpr int kProdutosPorPedido = 50;
constexpr int kItensPorFormulario = 20;

// The invoice 000001 series "1" with its order links, its 1,000 items over
// 50 forms and the layout that prints them.
void gerarNotaFormulario(BancoNovoBench& banco)
{
    // All the rows below go into one transaction, which the Commit at the end of this function
    // closes. Until then no other transaction can see the invoice.
    TSQLConnection& cn = banco.cn;
    cn.StartTransaction({});
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADEENT) VALUES ('00000001', "
                                  "'CLIENTE DA BANCADA LTDA', '0001')"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('0001', 'LONDRINA')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, IPI) VALUES "
                                  "('500', '5102', 'VENDA', '1', 'N')"));
    // 20 orders of 50 products give 1,000 items. Each item is 2 units at 5, so the header total is
    // 1,000 * 10 = 10,000 and must change with the quantity or price below.
    const int itens = kPedidosFormulario * kProdutosPorPedido;
    // The header leaves TIPOPEDIDO and CODPEDIDO blank because the invoice belongs to several
    // orders; the NFEPEDI rows and the order code on each item carry those links.
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODCLIENTE, CODOPER, "
                                  "TIPOPEDIDO, CODPEDIDO, TOTALNF, DESCONTOVLR, DESCONTOPERC) VALUES ('01', '000001', "
                                  "'1', '2026-03-10', '00000001', '500', '', '', %1, 0, 0)")
                       .arg(itens * 10));
    // The inserts run in loops are parameterised, so one query object is kept for each and only
    // its values change between executions.
    TSQLQuery link(&cn);
    link.SQL() << QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                 "CODEMPRESAPEDIDO) VALUES ('01', '000001', '1', '51', :PED, '01')");
    TSQLQuery produto(&cn);
    produto.SQL() << QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, TIPOPROD) "
                                    "VALUES (:COD, :DESCR, 'UN', 0, 'P')");
    TSQLQuery item(&cn);
    item.SQL() << QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, PAGINA, "
                                 "QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, CODPEDIDO, TIPOPEDIDO) VALUES ('01', "
                                 "'000001', '1', :COD, '0000', :ID, :PAG, 2, 5, 0, 0, :PED, '51')");
    for (int p = 1; p <= kPedidosFormulario; ++p) {
        const QString pedido = QString::number(p).rightJustified(8, QLatin1Char('0'));
        link.ParamByName(QStringLiteral("PED")).SetAsString(pedido);
        link.ExecSQL();
        for (int k = 1; k <= kProdutosPorPedido; ++k) {
            // Numbers the items across all the orders, so no product repeats: order 2, product 1
            // gives (2 - 1) * 50 + 1 = 51, code 000051. The last one is 1,000, code 001000, which
            // the check after printing looks for.
            const int n = (p - 1) * kProdutosPorPedido + k;
            const QString cod = QString::number(n).rightJustified(6, QLatin1Char('0'));
            produto.ParamByName(QStringLiteral("COD")).SetAsString(cod);
            produto.ParamByName(QStringLiteral("DESCR"))
                .SetAsString(QStringLiteral("PRODUTO DE BANCADA NUMERO %1 COM DESCRICAO LONGA").arg(n));
            produto.ExecSQL();
            item.ParamByName(QStringLiteral("COD")).SetAsString(cod);
            item.ParamByName(QStringLiteral("ID")).SetAsInteger(n);
            // Integer division puts 20 items on each page, counted from 1: items 1 to 20 give page
            // 1, item 21 gives (21 - 1) / 20 + 1 = 2, and item 1,000 gives page 50.
            item.ParamByName(QStringLiteral("PAG")).SetAsInteger((n - 1) / kItensPorFormulario + 1);
            item.ParamByName(QStringLiteral("PED")).SetAsString(pedido);
            item.ExecSQL();
        }
    }
    // One row of TABULANF. The layout table below fills it by position, so the order of these
    // members must match the order of the values there.
    struct Linha {
        int posicao;
        const char* nome;
        const char* fixo;
        const char* produto;
        int linha, coluna, tamanho, decimais;
        const char* tipo;
        const char* tabela;
        const char* campo;
    };
    // The rows with "S" in fixo are settings, not printed fields, and carry their number in the
    // tamanho column: 20 items per form and 2 lines between forms. The item count uses
    // kItensPorFormulario, the same constant that gives each item its page, so the two stay in
    // step.
    const Linha leiaute[] = {
        {1, "Numero Nota Fiscal", "N", "N", 0, 60, 0, 0, "M", "", ""},
        {2, "SEQUENCIA DA NOTA", "N", "N", 0, 70, 0, 0, "M", "", ""},
        {3, "Cliente", "N", "N", 1, 5, 40, 0, "A", "Cliente", "NOME"},
        {4, "CIDADE DE ENTREGA", "N", "N", 0, 50, 0, 0, "M", "", ""},
        {5, "Codigo", "N", "S", 2, 1, 0, 0, "A", "NFSaidI", "CODPROD"},
        {6, "Descrição Avulsa 1", "N", "S", 0, 10, 30, 0, "M", "", ""},
        {7, "Quantidade", "N", "S", 0, 42, 8, 2, "A", "NFSaidI", "QUANTIDADE"},
        {8, "Valor Unitario", "N", "S", 0, 52, 10, 2, "M", "", ""},
        {9, "Valor Total", "N", "S", 0, 64, 12, 2, "M", "", ""},
        {10, "Valor dos Produtos", "N", "N", 1, 64, 12, 2, "M", "", ""},
        {11, "Extenso 1", "N", "N", 1, 1, 80, 0, "M", "", ""},
        {80, "Qtd. De Itens", "S", "N", 0, 0, kItensPorFormulario, 0, "M", "", ""},
        {81, "Gera Nota Unica", "S", "N", 0, 0, 0, 0, "M", "", ""},
        {82, "Linhas Entre NF", "S", "N", 0, 0, 2, 0, "M", "", ""},
    };
    TSQLQuery campo(&cn);
    campo.SQL() << QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO, FIXO, DADOPRODUTO, "
                                  "LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO, TABELA, CAMPO) VALUES (:POS, :NOME, 'S', "
                                  ":FIXO, :PROD, :LIN, :COL, :TAM, :DEC, :TIPO, :TAB, :CAMPO)");
    for (const Linha& l : leiaute) {
        campo.ParamByName(QStringLiteral("POS")).SetAsInteger(l.posicao);
        // The names contain accented letters, as in "Descrição Avulsa 1", and are decoded as
        // UTF-8; read as Latin-1 they would reach the table garbled. The other text columns are
        // plain ASCII.
        campo.ParamByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(l.nome));
        campo.ParamByName(QStringLiteral("FIXO")).SetAsString(QLatin1String(l.fixo));
        campo.ParamByName(QStringLiteral("PROD")).SetAsString(QLatin1String(l.produto));
        campo.ParamByName(QStringLiteral("LIN")).SetAsInteger(l.linha);
        campo.ParamByName(QStringLiteral("COL")).SetAsInteger(l.coluna);
        campo.ParamByName(QStringLiteral("TAM")).SetAsInteger(l.tamanho);
        campo.ParamByName(QStringLiteral("DEC")).SetAsInteger(l.decimais);
        campo.ParamByName(QStringLiteral("TIPO")).SetAsString(QLatin1String(l.tipo));
        campo.ParamByName(QStringLiteral("TAB")).SetAsString(QLatin1String(l.tabela));
        campo.ParamByName(QStringLiteral("CAMPO")).SetAsString(QLatin1String(l.campo));
        campo.ExecSQL();
    }
    cn.Commit({});
}

// Form printing of the invoice above; false when the page file misses a
// form or an item.
bool benchImpressaoFormulario(BancoNovoBench& banco)
{
    gerarNotaFormulario(banco);
    // The clock, the movement date and the invoice's issue date are all 10 March 2026, so a print
    // does not depend on the day the benchmark runs.
    relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    // The printer set-up, the port output and the page file all go under this directory. With the
    // variable unset the string is empty and the paths would start at the root.
    const QString pasta = qEnvironmentVariable("MOVANTA_HOME");
    // Points port LPT1 to a file instead of a device. The RLPADRAO row below names the same port,
    // so the two have to agree.
    TIniFile(pasta + QStringLiteral("/Impressoras.ini"))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                     QStringLiteral("arquivo:") + pasta + QStringLiteral("/saida.prn"));
    const QString paginas = pasta + QStringLiteral("/paginas.txt");
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    // The screen's print set-up: LPT1, 60 lines, and the page file.
    TSQLQuery padrao(cn);
    padrao.SQL() << QStringLiteral("INSERT INTO RLPADRAO (SISTEMA, OPCAOMENU, TAMANHOFORM, LINHASCABECALHO, "
                                   "LINHASRODAPE, PORTA, IMPRESSORA) VALUES ('', 'FNfVarPe', 60, 0, 0, 'LPT1', "
                                   "'pfEpson9pinos')");
    padrao.ExecSQL();
    ValoresImpressao().ArquivoImpressao = paginas;
    // A new form object is made for every print, so its construction is part of the measured time.
    // The numbers and series are parallel lists with one invoice in them.
    auto imprimir = [&] {
        TFormularioNfVarPed formulario(cn);
        formulario.PImprimeNota(QStringLiteral("01"), {QStringLiteral("000001")}, {QStringLiteral("1")}, false);
    };
    // The page file is removed before a print so that the checks below read one print and not
    // several joined together.
    const Tempos t = medir(5, [&] { QFile::remove(paginas); }, imprimir);
    // Here the measured step comes before its preparation, the reverse of the order medir takes.
    // Swapping the two lambdas would still compile.
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("impressão em formulário", 8, imprimir, [&] { QFile::remove(paginas); });

    QFile f(paginas);
    // A page file that cannot be opened gives an empty array, so the form count is 0 and the final
    // check returns false.
    const QByteArray texto = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const int itens = kPedidosFormulario * kProdutosPorPedido;
    // Each form shows its sequence as number/total, so counting "/50" counts the forms. The text
    // is tied to 1,000 items over 20 per form; other sizes need another total here and in the
    // return below.
    const int formularios = static_cast<int>(texto.count("/50"));
    std::printf("impressão em formulário: nota de %d itens (%d pedidos de %d produtos), %d itens por formulário\n",
                itens, kPedidosFormulario, kProdutosPorPedido, kItensPorFormulario);
    // The limit is printed for the reader to compare; a slower print does not change the result of
    // this function.
    std::printf("  mediana %8.1f ms   pior %8.1f ms   %6.0f comandos (%0.0f preparados)   limite 2000 ms\n",
                t.mediana, t.pior, t.comandos, t.preparos);
    std::printf("  formulários impressos: %d; último item na página: %s\n", formularios,
                texto.contains("001000") ? "sim" : "não");
    // Looks for the code of the last product and the sequence of the last form, the two things
    // that a print cut short would lack.
    return texto.contains("001000") && texto.contains(QByteArray("50/50"));
}



constexpr int kPedidos = 20;
constexpr int kProdutos = 50;
// Also the divisor for the statements per item that the billing part prints.
constexpr int kItens = kPedidos * kProdutos;
// Runs of the search and of the closing; the billings have their own count below.
constexpr int kVezes = 5;
// The billings, alternating with the plain inserts.
constexpr int kVezesFaturamento = 9;
// What a paper billing writes, in the order the plain inserts write it again.
const char* const kTabelas[] = {"NFSAIDC", "NFSAIDI",  "NFEPEDI", "COMPLNF",
                                "DOCUREC", "MOVIREC", "PARCPEDC", "ENCEFATVARIOSPEDIDOS"};

// Takes the place of the screen: field texts live in the base class, list positions in the hash
// below, and progress, refresh and list filling do nothing, so no drawing enters the times.
class VisaoBench : public VisaoControlesFalsa<IVisaoNfVarPed> {
public:
    VisaoBench() : VisaoControlesFalsa(controlesNfVarPed::Nomes) {}
    void AtualizarPedidos() override {}
    void Progresso(int, int) override {}
    // A control whose position was never set answers -1, so preencherTela has to set those the
    // engine reads.
    int Indice(const QString& Controle) const override { return indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int Indice) override { indices[Controle] = Indice; }
    void DefinirLista(const QString&, const QList<QPair<QString, QString>>&) override {}
    QHash<QString, int> indices;
};

// Answers the engine's questions without a user. Each parameter release is refused, and the print
// destination is a constant, so a billing never waits for input.
class DialogosBench : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    // The forms are not printed.
    QString DestinoImpressao(const QString&) override { return QStringLiteral("C"); }
};

// Replaces the NF-e sending service and returns default-built answers without any network access,
// so the NF-e times cover the local work only.
class EnvioAutorizado : public IEnvioNFe {
public:
    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe&) override { return {}; }
    // The DANFE after the send goes nowhere here.
    QString GeraDanfe(const QString&, const QString&, bool, bool) override { return {}; }
};

void gravarCadastros(BancoNovoBench& Banco)
{
    // UPDATE OR INSERT with MATCHING changes the row when the key is already there and adds it
    // otherwise, so these statements work whether or not the new database comes with such rows.
    // The plain UPDATE on PARAFAT takes effect only on rows already present.
    for (const char* sql : {
             "UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18) MATCHING (ESTADO)",
             "UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00001', 'CIDADE', "
             "'SP', '3550308') MATCHING (CODCIDADE)",
             "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO, CGC, INSCMUNICIPAL, CODCIDADE) "
             "VALUES ('01', 'SP', 'N', '11222333000181', '123', '00001') MATCHING (CODEMPRESA)",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ESTADO, ESTADOENT, CODCIDADE, TIPOCLIENTE, PESSOA_FJ, "
             "ENDERECO) VALUES ('00000001', 'CLIENTE', '11222333000181', 'SP', 'SP', '00001', '1', 'J', 'RUA A')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP, ICMS, GERAREC, ATUALEST, NOP) "
             "VALUES ('500', 'VENDA', '2', 'N', 'N', 'S', 'S', 'S', '5102/6102')",
             "UPDATE PARAFAT SET TIPODOCTONF = 'DP'", "INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('01', 0)",
             "INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('2201', '22011000')"})
        Banco.executar(QString::fromLatin1(sql));
    // The code is padded to six digits, so product 7 becomes 000007. The detail rows and the order
    // items build the same text and must keep the same width to match.
    for (int p = 1; p <= kProdutos; ++p)
        Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, CODCLASFIS, "
                                      "CODTRIBUT00, ALIQICMSREG00, BASEICMSREG00) VALUES ('%1', 'PRODUTO %1', 'R', "
                                      "'UN', '2201', '000', 18, 100)")
                           .arg(p, 6, 10, QLatin1Char('0')));
    for (int p = 1; p <= kProdutos; ++p)
        Banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(p, 6, 10, QLatin1Char('0')));
    for (int o = 1; o <= kPedidos; ++o) {
        const QString pedido = QStringLiteral("%1").arg(o, 8, 10, QLatin1Char('0'));
        // Each order repeats the same 50 products, one unit at 10 each. SEQUENCIA and ID_ITEM both
        // take the product number, so they run from 1 to 50 within an order.
        for (int p = 1; p <= kProdutos; ++p)
            Banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                          "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, "
                                          "UNIDADESAIDA, CFOP, CODTRIBUT, ALIQICM, BASEICM, CANCELADO) VALUES ('01', "
                                          "'51', '%1', '00000001', '%2', '0000', %3, %3, 1, 10, 10, 'UN', '5102', "
                                          "'000', 18, 100, 'N')")
                               .arg(pedido)
                               .arg(p, 6, 10, QLatin1Char('0'))
                               .arg(p));
        // The order total has to agree with its items: 50 products at 10 make 500, and the 20
        // orders together make the 10,000 that informarPagamento uses.
        Banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '51', '%1', "
                                      "'00000001', '500', '2026-12-18', %2, 'S', '6')")
                           .arg(pedido)
                           .arg(kProdutos * 10));
    }
}

// Returns the database to the state before a billing, so that every run starts alike. The order
// and product rows stay, since they are written only once.
void limparFaturamento(BancoNovoBench& Banco)
{
    for (const char* t : kTabelas)
        Banco.executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // The counters go back to 0 together with the deleted invoices, so each run starts numbering
    // from the same point.
    for (const char* sql : {"DELETE FROM MVGERAL", "DELETE FROM PEDIDOSSELNFVARPED", "UPDATE NUMERNF SET NUMNF = 0",
                            "UPDATE NUMERACAOSERIENFE SET NUMERO = 0"})
        Banco.executar(QString::fromLatin1(sql));
}

// The engine on the screen's fields: the customer, the operation, every
// period, "Emitir NF" checked.
void preencherTela(VisaoBench& Visao)
{
    // Customer and operation are the codes written by gravarCadastros; the search depends on them
    // matching the orders there.
    Visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    Visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
    Visao.textos[QStringLiteral("Serie")] = QStringLiteral("1");
    Visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    // The same day that benchFaturamento fixes on the clock, one day after the date of the orders.
    Visao.textos[QStringLiteral("Dt_Emissao")] = QStringLiteral("19/12/2026");
    Visao.indices[QStringLiteral("rdgTipopedido")] = 0;
    Visao.indices[QStringLiteral("tpSituacaoPedido")] = 2;
    Visao.indices[QStringLiteral("cbTipoFrete")] = 5;
}

// The whole selection on one installment.
void informarPagamento(TMotorNfVarPed& Motor)
{
    // Shared ownership lets the engine hold the payment after this function returns. The condition
    // below is a reference into it and is filled before the handover.
    auto forma = std::make_shared<TFormaPagamentoMovanta>();
    TCondicaoPagamento& c = forma->GetCondicao();
    c.SetCodPrazo(QStringLiteral("030"));
    // 1,000 items at 10 make 10,000. The single installment carries the same amount, so the
    // installments add up to the total.
    c.SetValorTotal(kItens * 10);
    auto parcelas = std::make_unique<TColParcelas>();
    // Due on 18 January 2027, which is 30 days after the issue date of 19 December 2026.
    parcelas->Adicionar(new TParcelas(QString(), 0, kItens * 10, QDate(2027, 1, 18), QString()));
    // The collection is moved into the condition, so parcelas is empty from here on.
    c.SetParcelas(std::move(parcelas));
    Motor.Encerramento().DefinirFormaPagamento(forma);
}

// Statements are divided by the 1,000 items in every report, the search included: 2,500 statements
// print as 2.50 per item. The flush shows each result before the next long step starts.
void imprimir(const char* Titulo, const Tempos& T)
{
    std::printf("%s:\n  mediana %9.3f ms   pior %9.3f ms   processador %9.3f ms   %.2f comandos por item (%.0f no "
                "total, %.0f preparados)\n",
                Titulo, T.mediana, T.pior, T.cpu, T.comandos / kItens, T.comandos, T.preparos);
    std::fflush(stdout);
}

// Reads the first column of the first row, so the statement must return a row, as a COUNT without
// grouping does.
int contar(BancoNovoBench& Banco, const char* Sql)
{
    TSQLQuery q(&Banco.cn);
    q.SQL() << QString::fromLatin1(Sql);
    q.Open();
    return q.Fields(0).AsInteger();
}

// The billing measured, then the rows it left written again by plain
// inserts; false when a run did not write the invoice.
bool faturarEComparar(BancoNovoBench& Banco, TMotorNfVarPed& Motor, DialogosBench& Dialogos, Mensagens& Avisos,
                      const char* Titulo, const char* TituloInsercoes)
{
    bool gravou = true;
    // Brings the engine to the point just before billing. The order matters: the search fills the
    // list that marking works on, closing loads the marked orders, and the payment is given to the
    // closed selection.
    const auto selecionar = [&] {
        limparFaturamento(Banco);
        Motor.Selecao().PLocalizaPedidos();
        Motor.Selecao().PMarcaTodosPedidos(true);
        Motor.Selecao().BtEncerraSelecaoClick();
        informarPagamento(Motor);
    };
    // An optional extra billing between two snapshots lists the tables it changed, which helps to
    // compare kTabelas with what a billing writes. Its rows are cleared by the selection that
    // follows.
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_TABELAS")) {
        selecionar();
        const FotoTabelas antes = fotografarTabelas(Banco.cn);
        Motor.Execucao().PFaturaSelecao(Dialogos);
        std::printf("%s, tabelas mudadas:\n", Titulo);
        imprimirTabelasMudadas(antes, fotografarTabelas(Banco.cn));
    }
    // A first billing leaves the rows the plain inserts write again; then
    // the two runs alternate, so that a load which comes and goes on the
    // machine weighs on both alike.
    selecionar();
    gravou = Motor.Execucao().PFaturaSelecao(Dialogos);
    // The 20 orders must give exactly one invoice header and one link row for each order. Any
    // message counted also fails the run, since a billing that warns may have taken another path.
    if (!gravou || Avisos.quantas > 0 || contar(Banco, "SELECT COUNT(*) FROM NFSAIDC") != 1 ||
        contar(Banco, "SELECT COUNT(*) FROM NFEPEDI") != kPedidos) {
        std::fprintf(stderr, "%s: o faturamento não gravou a nota\n", Titulo);
        return false;
    }
    // The rows are read into memory before the loop clears the tables, so reading them is not part
    // of either measured time.
    QList<Linhas> linhas;
    for (const char* t : kTabelas)
        linhas << lerLinhas(Banco.cn, QLatin1String(t));
    // All the rows go in under one transaction, and the invoice counter is set to 1 to cover the
    // update that numbering one invoice needs.
    const auto inserir = [&] {
        Banco.cn.ExecutarEmTransacao([&] {
            for (const Linhas& l : linhas)
                inserirLinhas(Banco.cn, l);
            Banco.executar(QStringLiteral("UPDATE NUMERNF SET NUMNF = 1"));
        });
    };
    std::vector<Tempos> faturamentos;
    std::vector<Tempos> insercoesVezes;
    for (int n = 0; n < kVezesFaturamento; ++n) {
        // The billing call stands before "&& gravou" so that it runs in every round; the other way
        // round, one failure would skip the later billings. A false result stays false to the end.
        faturamentos.push_back(
            medir(1, selecionar, [&] { gravou = Motor.Execucao().PFaturaSelecao(Dialogos) && gravou; }));
        // The tables must be cleared first, because the billing just measured left the same rows
        // that inserir is about to write.
        insercoesVezes.push_back(medir(1, [&] { limparFaturamento(Banco); }, inserir));
    }
    // Checked before anything is printed, so times from a failed billing are not reported.
    if (!gravou || Avisos.quantas > 0) {
        std::fprintf(stderr, "%s: um faturamento medido não gravou a nota\n", Titulo);
        return false;
    }
    const Tempos faturamento = mediana(faturamentos);
    const Tempos insercoes = mediana(insercoesVezes);
    // This pass comes after the medians are taken, so it has no effect on the times printed below.
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados(Titulo, 15, [&] { Motor.Execucao().PFaturaSelecao(Dialogos); }, selecionar);
    imprimir(Titulo, faturamento);
    imprimir(TituloInsercoes, insercoes);
    // Billing time over insert time: medians of 600 ms and 200 ms would print 3.00.
    std::printf("  razão %.2f (no processador %.2f)\n", faturamento.mediana / insercoes.mediana,
                faturamento.cpu / insercoes.cpu);
    return true;
}


// The search, the closing and both billings; false when a step did not do
// what it should.
bool benchFaturamento()
{
    relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    BancoNovoBench banco(QStringLiteral("NFVARPED.FDB"));
    gravarCadastros(banco);
    Mensagens mensagens;
    const LoginBench login;
    EnvioAutorizado envio;
    // Puts the sender above in the registry while this object lives. It is declared after envio,
    // so it is destroyed first and the registry never keeps a pointer to a dead object.
    const Registro<IEnvioNFe>::Substituicao registroEnvio(&envio);

    VisaoBench visao;
    DialogosBench dialogos;
    preencherTela(visao);
    // The engine works on visao by reference, so visao is declared earlier and outlives it.
    auto motor = std::make_unique<TMotorNfVarPed>(visao);
    motor->FormCreate();

    const Tempos busca = medir(kVezes, [] {}, [&] { motor->Selecao().PLocalizaPedidos(); });
    // The later steps need all 20 orders in the list; with another count their times would
    // describe a different load, so the run ends here.
    if (motor->Pedidos().size() != size_t(kPedidos)) {
        std::fprintf(stderr, "a busca listou %zu pedidos\n", motor->Pedidos().size());
        return false;
    }
    imprimir("Busca de 20 pedidos (PLocalizaPedidos)", busca);
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("Busca", 12, [&] { motor->Selecao().PLocalizaPedidos(); });
    // Clearing, searching and marking are preparation, repeated because each closing needs a
    // freshly marked selection; the measured step is the closing alone.
    const Tempos encerramento = medir(
        kVezes,
        [&] {
            limparFaturamento(banco);
            motor->Selecao().PLocalizaPedidos();
            motor->Selecao().PMarcaTodosPedidos(true);
        },
        [&] { motor->Selecao().BtEncerraSelecaoClick(); });
    // Looks at the state after the last closing: the orders must be loaded and no message shown.
    if (!motor->PedidosCarregados() || mensagens.quantas > 0) {
        std::fprintf(stderr, "o encerramento não carregou os pedidos\n");
        return false;
    }
    imprimir("Encerramento da seleção (BtEncerraSelecaoClick)", encerramento);
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("Encerramento", 15, [&] { motor->Selecao().BtEncerraSelecaoClick(); }, [&] {
            limparFaturamento(banco);
            motor->Selecao().PLocalizaPedidos();
            motor->Selecao().PMarcaTodosPedidos(true);
        });

    // The paper billing runs first, while the branch has not yet been given the NF-e settings
    // written below.
    if (!faturarEComparar(banco, *motor, dialogos, mensagens, "Faturar em papel, 1000 itens numa nota",
                          "As mesmas linhas por inserções simples"))
        return false;

    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT, TIPOAMBIENTE, "
                                  "VERSAOLAYOUT) VALUES ('01', '3', '2', '4.00') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES ('01', '1', 0)"));
    // The parameters object is a single shared instance. It is dropped so that the next use builds
    // it again after the change to PARANFE.
    TParametrosBO::destruirInstancia();
    // A new engine starts from the new settings. The right side is built before the old engine is
    // destroyed, so both refer to visao for a moment.
    motor = std::make_unique<TMotorNfVarPed>(visao);
    motor->FormCreate();
    // Without this check a branch still on paper would be measured and reported under the NF-e
    // title.
    if (!motor->UsaNFe()) {
        std::fprintf(stderr, "a filial não emite NF-e\n");
        return false;
    }
    // Empties the series typed for the paper billing, so the NF-e billing starts with none given
    // on the screen.
    visao.textos[QStringLiteral("Serie")].clear();
    const bool ok = faturarEComparar(banco, *motor, dialogos, mensagens, "Faturar com NF-e, 1000 itens numa nota",
                                     "As mesmas linhas por inserções simples");
    // The engine and then the shared issuer are released here, while the database and the
    // registered sender, both locals of this function, still exist.
    motor.reset();
    TEmissorNFBO::destruirInstancia();
    relogio::fixar(QDateTime());
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt's core application object exists before the services and databases are used; no graphical
    // one is needed, as the view is a fake.
    QCoreApplication app(argc, argv);
    // The business services the program registers at start.
    registrarModelo();
    bool formularioOk = false;
    {
        // The block ends the first database object before benchFaturamento creates its own. The
        // two file names differ only in case, so they would be one file where case is ignored.
        BancoNovoBench banco(QStringLiteral("nfvarped.fdb"));
        formularioOk = benchImpressaoFormulario(banco);
    }
    // Passes a null date-time so that the day fixed for the printing part does not carry over into
    // the billing part.
    relogio::fixar(QDateTime());
    // Stored before the two results are combined, so the billing part runs and prints its times
    // even when the printing part failed.
    const bool faturamentoOk = benchFaturamento();
    return formularioOk && faturamentoOk ? 0 : 1;
}
