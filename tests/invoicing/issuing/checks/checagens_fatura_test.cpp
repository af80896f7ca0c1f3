/*
 * Runs the checks that stand between the issuing form and a new invoice, using a test database, a
 * fake form and scripted dialogs. The shared fixture builds an order that passes, and tables of
 * cases then disturb it, queue the yes/no answers and compare result, last message, focused field
 * and stored rows. One table drives FValidaDadosNotaFiscal, the other the two OK button checks
 * called one after the other. A case must be prepared before the stored rows are photographed, or
 * its own inserts would look like writes of the check. The single tests at the end cover volumes,
 * stock closing, failures, field exits, discount, freight and totals.
 */
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace teste_invoicing_issuing_checks_checagens_fatura_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// An order of two goods items (20,00) on the issuing form, "Emitir NF"
// checked, a customer with a valid CPF and a full address: every check
// passes until a case changes one thing.
class ChecagensFatura : public MotorFaturaTeste {
protected:
    // The order has to exist before criaMotor, and the customer and form values come last, over
    // what the base fixture left. The cases run after this method, so whatever they set wins over
    // these values.
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(2);
        criaMotor();
        // The check digits hold: the first nine digits weighted 10 down to 2 give 162, remainder 8
        // by 11, so 11 - 8 = 3; with that 3 the second sum is 204, remainder 6, so 5. The number
        // ends in 35.
        entrada.cliente->SetCgccpf(u"11144477735"_s);
        entrada.cliente->SetPessoa_fj(u"F"_s);
        entrada.tpOperacao = u"2"_s;
        // The trailing underscore is needed, because compl alone is an operator token in C++.
        // These three fields are the ones the blank address message speaks of, so all must be
        // filled for the base case to pass.
        const auto& compl_ = entrada.venda->GetComplnf();
        compl_->SetEndereco(u"RUA A"_s);
        compl_->SetCodcidade(u"00001"_s);
        compl_->SetEstado(u"SP"_s);
        // With "S" the invoice is to be issued. Cases that set "N" show which questions are left
        // out for an order without invoice, such as the one about goods and services together.
        visao.textos[u"CheckImprimir"_s] = u"S"_s;
        visao.textos[u"NumOrdem"_s] = u"00000001"_s;
        visao.textos[u"ValorNotaFiscal"_s] = u"20,00"_s;
        // Index 0 raises no question at the OK button, while index 1 is the "Série D" choice that
        // has to be confirmed.
        visao.indices[u"rgTipoNota"_s] = 0;
        visao.indices[u"TipoFrete"_s] = 1;
        visao.Mostrar(u"ContaCxa"_s, false);
    }
    // Goes through the motor on each call, so it can be used only after SetUp has run criaMotor.
    TChecagensFatura& checagens() { return motor->Checagens(); }
    // What a check could have written.
    QString escritas()
    {
        // Joins three row counts and the order's discount into one string, so a single comparison
        // before and after shows an inserted or deleted row or a changed discount. The last
        // subquery must find one order at most, since a scalar subquery with several rows is an
        // error. A NULL discount would turn the whole concatenation into NULL. RDB$DATABASE is
        // Firebird's one-row table, used here to select without a real source.
        return banco
            .valor(
                u"SELECT (SELECT COUNT(*) FROM NFSAIDC) || '/' || (SELECT COUNT(*) FROM NUMERNF) || '/' || "
                "(SELECT COUNT(*) FROM MOVLOG) || '/' || (SELECT DESCONTOPERC FROM PEDIDOC) FROM RDB$DATABASE"_s)
            .toString();
    }
};

// What a case of the sequence may change before the checks run.
struct Cenario {
    // The references point into the running fixture, so a scenario must not outlive the test body
    // that builds it.
    DocumentoEntradaFalso& entrada;
    VisaoFaturaFalsa& visao;
    TMotorFatura& motor;
    // The case tables are built outside the fixture and cannot reach its protected members, so the
    // database and the parameter helper are handed in as callables.
    std::function<void(const QString&)> sql;
    // Takes the parameter table and then its assignments as SQL text, several separated by commas,
    // with text values already quoted.
    std::function<void(const QString&, const QString&)> parametros;
};

// One row of the table. The test applies prepara, queues respostas, runs the check and then
// compares the remaining fields with what happened.
struct Caso {
    const char* nome;
    std::function<void(Cenario&)> prepara;
    // Answers to the yes/no questions, in the order they are asked. If both this and mensagem are
    // empty, no dialog at all may appear; with answers but no message, the text of the question is
    // left unchecked.
    QList<bool> respostas;
    bool aceita;
    QString mensagem;  // the last message shown; empty: none
    // An empty name means that the focus is not compared, not that nothing has the focus.
    QString foco = {};
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Caso. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

// An earlier invoice of the order with that cancel mark (SQL literal).
void notaDoPedido(Cenario& s, const QString& Cancelado)
{
    // The mark is inserted as it comes, so the caller writes the quotes: "'S'" for a text and
    // "NULL" for no value. Order 00000001 and invoice 00000077 are the numbers the expected
    // refusal quotes.
    s.sql(
        u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CANCELADO) VALUES "
        "('01', '00000077', '1', '00000001', '51', '00000001', %1)"_s.arg(Cancelado));
}

// The lambdas capture by value, because the local texts and helpers are gone once the list is
// returned, while the cases run much later.
QList<Caso> casosDaSequencia()
{
    // The leading spaces and the carriage returns belong to the text, which is compared character
    // by character.
    const QString cpf =
        u"                                               ATENÇÃO!!!\r\rNão será possível emitir uma NF "
        "para esse cliente, pois, o CPF do mesmo não é válido."_s;
    // Nine ones weighted 10 to 2 give 54, remainder 10, so the first check digit is 1; the second
    // sum is 65, again remainder 10 and digit 1. The number would have to end in 11, so 12 is
    // invalid.
    const auto cpfInvalido = [](Cenario& s) { s.entrada.cliente->SetCgccpf(u"11111111112"_s); };
    // Shared by the cases whose earlier invoice still counts. A missing cancel mark counts as not
    // cancelled, while "S" frees the order in upper or lower case.
    const QString jaFaturado =
        u"O Pedido (00000001) já gerou a nota (00000077).\rNão será possível emitir uma nova "
        "nota fiscal para esse pedido."_s;
    const QString volumes = u"A quantidade de volumes na aba transportadora deve ser informada."_s;
    return {
        {"everything in order", [](Cenario&) {}, {}, true, {}},
        {"contingency skips every check",
         [=](Cenario& s) {
             // The bad CPF is there to prove the skip: on its own it refuses the invoice, so
             // acceptance here can come only from the contingency flag.
             cpfInvalido(s);
             s.motor.Execucao().DefinirSubstituiContingencia(true);
         },
         {},
         true,
         {}},
        {"invalid CPF", cpfInvalido, {}, false, cpf},
        {"invalid CPF of the walk-in customer",
         [=](Cenario& s) {
             cpfInvalido(s);
             // CLIENTEAV has to be the code of the order's customer, which makes that customer the
             // walk-in one. The invalid CPF is then let through without any dialog.
             s.parametros(u"PARAFAT"_s, u"GERANFCLIENTEAV = 'S', CLIENTEAV = '00000001'"_s);
         },
         {},
         true,
         {}},
        {"invalid CPF of a foreign customer",
         [=](Cenario& s) {
             cpfInvalido(s);
             // The state "EX" marks the customer as foreign, and a CPF that would otherwise refuse
             // the invoice is accepted.
             s.entrada.cliente->SetEstado(u"EX"_s);
         },
         {},
         true,
         {}},
        {"invalid CPF on an NF-e in homologation",
         [=](Cenario& s) {
             cpfInvalido(s);
             // Both settings belong together: the motor must be using NF-e and the environment
             // must be "2". The cases that need the production rules set "1" instead.
             definirUsaNFe(s.motor, true);
             s.sql(u"UPDATE PARANFE SET TIPOAMBIENTE = '2'"_s);
         },
         {},
         true,
         {}},
        {"company exempt from state registration",
         [=](Cenario& s) {
             definirUsaNFe(s.motor, true);
             s.sql(u"UPDATE PARANFE SET TIPOAMBIENTE = '1'"_s);
             s.entrada.cliente->SetPessoa_fj(u"J"_s);
             // A valid CNPJ, so that the state registration decides the case: the weighted sums
             // are 102, remainder 3, digit 8, and 120, remainder 10, digit 1, which gives the
             // ending 81.
             s.entrada.cliente->SetCgccpf(u"11222333000181"_s);
             // The lower case spelling is deliberate input: it must be recognised as exempt
             // without a question, since the case allows no dialog.
             s.entrada.cliente->SetInscest(u"isento"_s);
         },
         {},
         true,
         {}},
        {"company without state registration billed as non-contributor",
         [=](Cenario& s) {
             definirUsaNFe(s.motor, true);
             s.sql(u"UPDATE PARANFE SET TIPOAMBIENTE = '1'"_s);
             s.entrada.cliente->SetPessoa_fj(u"J"_s);
             s.entrada.cliente->SetCgccpf(u"11222333000181"_s);
             // A company with an empty registration leads to a question. Yes lets the invoice go
             // on; the expected message is empty, so the wording of the question is not compared
             // here.
             s.entrada.cliente->SetInscest(QString());
         },
         {true},
         true,
         {}},
        {"company without state registration, not confirmed",
         [=](Cenario& s) {
             definirUsaNFe(s.motor, true);
             s.sql(u"UPDATE PARANFE SET TIPOAMBIENTE = '1'"_s);
             s.entrada.cliente->SetPessoa_fj(u"J"_s);
             s.entrada.cliente->SetCgccpf(u"11222333000181"_s);
             // The same data as the case before, answered with No. The refusal text must then be
             // the last one shown, after the question.
             s.entrada.cliente->SetInscest(QString());
         },
         {false},
         false,
         u"Não será possível emitir uma NF para esse cliente, \rpois a INSCRIÇÃO ESTADUAL do mesmo não é válida."_s},
        {"discount above the limit",
         [=](Cenario& s) {
             s.parametros(u"PARATLM"_s, u"PERCMAXDESCNF = 10"_s);
             // Two items of 8,50 make 17,00 against the order's 20,00, which is a discount of 15%
             // and above the 10% set as the maximum. The form's percentage is set to the same 15
             // so that items and form agree.
             s.entrada.pedidoI[0].SetTotalrateado(8.5);
             s.entrada.pedidoI[1].SetTotalrateado(8.5);
             s.visao.textos[u"DescontoPerc"_s] = u"15,00"_s;
         },
         {},
         false,
         u"Valor total de desconto ultrapassou o limite permitido de 10%."_s,
         u"DescontoPerc"_s},
        {"discount above the limit typed at order entry",
         [=](Cenario& s) {
             s.parametros(u"PARATLM"_s, u"PERCMAXDESCNF = 10"_s);
             s.entrada.pedidoI[0].SetTotalrateado(8.5);
             s.entrada.pedidoI[1].SetTotalrateado(8.5);
             // The one difference from the case before: the order itself already carries the 15%,
             // and a discount granted at order entry is not held to the invoice maximum.
             s.entrada.pedidoC->SetDescontoperc(15);
             s.visao.textos[u"DescontoPerc"_s] = u"15,00"_s;
         },
         {},
         true,
         {}},
        {"goods and services together, confirmed",
         [=](Cenario& s) {
             // The second item is turned into a service in two places, the product's type and the
             // item's ISS rate, while the first item stays goods.
             s.sql(u"UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000002'"_s);
             s.entrada.pedidoI[1].SetAliqiss(5);
         },
         {true},
         true,
         {}},
        {"goods and services together, not confirmed",
         [=](Cenario& s) {
             s.sql(u"UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000002'"_s);
             // With No as the answer nothing is shown after the question, so the question itself
             // is the last message expected.
             s.entrada.pedidoI[1].SetAliqiss(5);
         },
         {false},
         false,
         u"Existe(m) produto(s) e serviço(s) informado(s) para esta nota.\rAo realizar a emissão não ocorrerá o "
         "desmembramento, deseja continuar? "_s},
        {"goods and services on an order without invoice",
         [=](Cenario& s) {
             s.sql(u"UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000002'"_s);
             s.entrada.pedidoI[1].SetAliqiss(5);
             // The same mixture of goods and service asks nothing when no invoice is to be issued,
             // so the case queues no answer and allows no dialog.
             s.visao.textos[u"CheckImprimir"_s] = u"N"_s;
         },
         {},
         true,
         {}},
        {"import without the declaration's number",
         [=](Cenario& s) {
             s.entrada.campos.CFOPCabec = u"3102"_s;
             // The operation letter is held both by the operation object and by the document, so a
             // case that changes it sets both. CFOP 3102 makes the document an import, and no
             // declaration number is filled in.
             s.entrada.cdOperc->SetTpoperacao(u"A"_s);
             s.entrada.tpOperacao = u"A"_s;
         },
         {}, false, u"É obrigatório informar os dados do impostos de importação da nota fiscal."_s},
        {"complement with an IPI base and no IPI",
         [=](Cenario& s) {
             definirUsaNFe(s.motor, true);
             s.sql(u"UPDATE PARANFE SET TIPOAMBIENTE = '1'"_s);
             s.entrada.cdOperc->SetTpoperacao(u"C"_s);
             s.entrada.tpOperacao = u"C"_s;
             // The IPI base is filled and ValorIpi is left untouched, so the check refuses and
             // sends the focus to the missing value rather than to the base.
             s.visao.textos[u"BaseIpi"_s] = u"10,00"_s;
         },
         {}, false, u"Valor do IPI não pode ser zero se a base do IPI for informada."_s, u"ValorIpi"_s},
        {"stock closed on the order's date",
         [=](Cenario& s) { s.parametros(u"PARAFAT"_s, u"DT_MOVBLOQUEIO = '2026-12-19'"_s); },
         {},
         false,
         u"Atenção!\rA data da movimentação atual está inferior a data do fechamento de estoque.\rO sistema não irá "
         "faturar este pedido."_s},
        {"stock closed, order without date",
         [=](Cenario& s) {
             // The closing date equals the movement date of 19/12/2026. The case just before shows
             // that this equality already refuses, so here only the missing order date lets the
             // invoice pass.
             s.parametros(u"PARAFAT"_s, u"DT_MOVBLOQUEIO = '2026-12-19'"_s);
             // This is the date mask with nothing typed in it, which must be read as no date and
             // not as an invalid one.
             s.entrada.campos.DataPedido = u"  /  /    "_s;
         },
         {},
         true,
         {}},
        {"recipient without address",
         [=](Cenario& s) { s.entrada.venda->GetComplnf()->SetEndereco(QString()); },
         {},
         false,
         u"Não é possível imprimir essa NF porque o endereço, estado ou código da cidade do cliente está em branco!"_s},
        {"delivery before the movement date",
         [=](Cenario& s) { s.visao.textos[u"DataEntrega"_s] = u"18/12/2026"_s; },
         {},
         false,
         u"Data de entrega não pode ser menor que a data de movimento."_s,
         u"DataEntrega"_s},
        {"departure date without time",
         [=](Cenario& s) { s.visao.textos[u"DataSaida"_s] = u"20/12/2026"_s; },
         {},
         false,
         u"Informe a hora da saída."_s,
         u"HoraSaida"_s},
        {"departure time without date",
         [=](Cenario& s) { s.visao.textos[u"HoraSaida"_s] = u"10:30"_s; },
         {},
         false,
         u"Informe a data da saída."_s,
         u"DataSaida"_s},
        {"departure date when the time cannot be typed",
         [=](Cenario& s) {
             // Departure date and time are normally required together, and the focus goes to the
             // one that is missing. This date without a time would be refused if the time field
             // were enabled.
             s.visao.textos[u"DataSaida"_s] = u"20/12/2026"_s;
             // A field the user cannot type in must not be demanded, or the form could not be
             // left.
             s.visao.Habilitar(u"HoraSaida"_s, false);
         },
         {},
         true,
         {}},
        {"earlier invoice with no cancel mark",
         [=](Cenario& s) { notaDoPedido(s, u"NULL"_s); },
         {},
         false,
         jaFaturado,
         u"btOk"_s},
        {"earlier invoice not cancelled", [=](Cenario& s) { notaDoPedido(s, u"'N'"_s); }, {}, false, jaFaturado},
        {"earlier invoice cancelled", [=](Cenario& s) { notaDoPedido(s, u"'S'"_s); }, {}, true, {}},
        {"earlier invoice cancelled in lower case", [=](Cenario& s) { notaDoPedido(s, u"'s'"_s); }, {}, true, {}},
        {"invoice value zero", [=](Cenario& s) { s.visao.textos[u"ValorNotaFiscal"_s] = u"0,00"_s; }, {}, true, {}},
        {"negative invoice value",
         [=](Cenario& s) { s.visao.textos[u"ValorNotaFiscal"_s] = u"-0,01"_s; },
         {},
         false,
         u"Valor da nota fiscal não pode ser negativo."_s,
         u"BtCancelar"_s},
        {"carrier with species and no volumes",
         [=](Cenario& s) {
             // Carrier and species are given while QtdVolumes stays empty, so the focus is
             // expected on the number of volumes.
             s.visao.textos[u"CodTranspt"_s] = u"001"_s;
             s.visao.textos[u"Especie"_s] = u"CX"_s;
         },
         {},
         false,
         volumes,
         u"QtdVolumes"_s},
        {"construction work without ART",
         [=](Cenario& s) { s.visao.textos[u"edtMatriculaCei"_s] = u"123"_s; },
         {},
         false,
         u"Se o código da obra (CEI) for preenchido o número da ART não pode ficar em branco."_s,
         u"edtNumeroArt"_s},
    };
}

// Joins the fixture with the table, so SetUp runs again for each case and no case sees the changes
// of another.
class SequenciaChecagens : public ChecagensFatura, public ::testing::WithParamInterface<Caso> {};

TEST_P(SequenciaChecagens, RefusesWhatCannotBeBilledAndWritesNothing)
{
    const Caso& c = GetParam();
    // The two lambdas capture this and are valid during the test body, which is as long as the
    // scenario is used.
    Cenario s{entrada, visao, *motor, [this](const QString& Sql) { banco.executar(Sql); },
              [this](const QString& Tabela, const QString& Valores) { parametros(Tabela, Valores); }};
    c.prepara(s);
    // The answers must be queued before the check, because it asks its questions while it runs.
    for (const bool r : c.respostas)
        dialogos.responder(r);
    // Taken after the case was prepared, so that an earlier invoice inserted by the case is part
    // of the starting state.
    const QString antes = escritas();
    EXPECT_EQ(checagens().FValidaDadosNotaFiscal(), c.aceita);
    const QStringList textos = dialogos.textos();
    // A case with answers and no message falls through both branches: a question was expected, but
    // its wording is not compared.
    if (c.mensagem.isEmpty() && c.respostas.isEmpty()) {
        EXPECT_THAT(textos, IsEmpty());
    } else if (!c.mensagem.isEmpty()) {
        // With no dialog shown the index is -1, for which value() gives an empty string. The
        // comparison then fails with a readable difference instead of an access out of range.
        EXPECT_EQ(textos.value(textos.size() - 1), c.mensagem);
    }
    if (!c.foco.isEmpty()) {
        EXPECT_EQ(visao.Focado(), c.foco);
    }
    // Holds for accepted cases too: the checks decide and leave the saving to later steps.
    EXPECT_EQ(escritas(), antes);
}

// The table is built while the tests are registered, before any fixture exists. Cases can
// therefore hold only values and functions, and receive the live objects when they run.
INSTANTIATE_TEST_SUITE_P(Casos, SequenciaChecagens, ::testing::ValuesIn(casosDaSequencia()));

// The dialogs the OK button may open: the default printer (there unless a
// case takes it away) and the walk-in customer's data.
struct DialogosBotaoOk : IDialogosFatura {
    bool impressora = true;
    // Counts the calls, so a test can tell a printer that was not asked for from one that was
    // found.
    int impressoras = 0;
    QStringList clientesAvulsos;
    bool ImpressoraPadraoNFe() override
    {
        // Counted before the answer is returned, so a missing printer counts as asked as well.
        ++impressoras;
        return impressora;
    }
    void TFDadosClienteAv(const QString& CodOperacao, const QString& CodCliente, bool SomenteConsulta,
                          TVendaNF&) override
    {
        // Each call adds one entry made of operation, customer and mode, such as
        // "500|00000001|edita" when the data is opened for editing.
        clientesAvulsos << CodOperacao + u'|' + CodCliente + (SomenteConsulta ? u"|consulta"_s : u"|edita"_s);
    }
};

// The OK button counterpart of Cenario: it carries the dialogs in place of the motor and the SQL
// callable, and its references also end with the test body.
struct CenarioOk {
    DocumentoEntradaFalso& entrada;
    VisaoFaturaFalsa& visao;
    DialogosBotaoOk& telas;
    std::function<void(const QString&, const QString&)> parametros;
    // Gives the operation object the document itself points to, not a copy, so a change made here
    // is seen by the checks.
    TCdoperc& operacao() { return *entrada.cdOperc; }
};

// Has the same meaning as Caso, with one difference in the test: an empty message here means no
// dialog, even when answers were queued.
struct CasoOk {
    const char* nome;
    std::function<void(CenarioOk&)> prepara;
    QList<bool> respostas;
    // The joint result of both OK button checks, so false does not tell which of the two refused.
    bool aceita;
    QString mensagem;  // the last message shown; empty: none
    QString foco = {};
};

// Needed beside the overload for Caso, because GoogleTest picks the printer by the parameter's
// type.
void PrintTo(const CasoOk& c, std::ostream* os)
{
    *os << c.nome;
}

QList<CasoOk> casosDoBotaoOk()
{
    // For the "Série D" cases the question is the last message whether the answer is Yes or No, so
    // both expect this text.
    const QString serieD = u"O Tipo de Nota selecionado é \"Série D\". Deseja prosseguir?"_s;
    const QString numeroOriginal = u"Favor informar o Nº da nota original."_s;
    const QString serieOriginal = u"Favor informar a Série da NF original."_s;
    // Changes the letter in the document and in the operation, since the two are separate fields.
    const auto complemento = [](CenarioOk& s) {
        s.entrada.tpOperacao = u"C"_s;
        s.operacao().SetTpoperacao(u"C"_s);
    };
    // Makes the order's customer the walk-in one and gives it an invalid CPF. It changes the
    // customer of the invoice header, which this suite's SetUp loads separately from
    // entrada.cliente.
    const auto walkIn = [](CenarioOk& s) {
        s.parametros(u"PARAFAT"_s, u"CLIENTEAV = '00000001'"_s);
        s.entrada.venda->vCabecalho->GetCliente()->SetCgccpf(u"11111111112"_s);
        s.entrada.venda->vCabecalho->GetCliente()->SetPessoa_fj(u"F"_s);
    };
    return {
        {"everything in order", [](CenarioOk&) {}, {}, true, {}},
        {"no default printer", [](CenarioOk& s) { s.telas.impressora = false; }, {}, false, {}},
        {"no default printer without Emitir NF",
         [](CenarioOk& s) {
             // A missing printer refuses the invoice without a message of its own, but with "N"
             // the printer is not even asked for, and the order passes.
             s.telas.impressora = false;
             s.visao.textos[u"CheckImprimir"_s] = u"N"_s;
         },
         {},
         true,
         {}},
        {"Série D confirmed", [](CenarioOk& s) { s.visao.indices[u"rgTipoNota"_s] = 1; }, {true}, true, serieD},
        {"Série D not confirmed", [](CenarioOk& s) { s.visao.indices[u"rgTipoNota"_s] = 1; }, {false}, false, serieD},
        {"walk-in customer without a valid CPF opens its data", walkIn, {}, false, {}},
        {"walk-in customer whose recipient data has a valid CPF",
         [=](CenarioOk& s) {
             walkIn(s);
             // The valid CPF typed in the recipient data is enough, although the customer's own
             // remains invalid, so the data window does not open.
             s.entrada.venda->GetComplnf()->SetCgccpf(u"11144477735"_s);
             s.entrada.venda->GetComplnf()->SetPessoa_fj(u"F"_s);
         },
         {},
         true,
         {}},
        {"another customer with an invalid CPF is no walk-in",
         [=](CenarioOk& s) {
             walkIn(s);
             // Must follow walkIn, which writes the customer's own code into CLIENTEAV. With
             // 00000099 there the order's customer is no longer the walk-in one, and its bad CPF
             // does not matter to these two checks.
             s.parametros(u"PARAFAT"_s, u"CLIENTEAV = '00000099'"_s);
         },
         {},
         true,
         {}},
        {"exit complement without the original number", complemento, {}, false, numeroOriginal, u"NotaComplemento"_s},
        {"exit complement without the original series",
         [=](CenarioOk& s) {
             complemento(s);
             // The number is asked for before the series, so it has to be filled for the case to
             // get as far as the series.
             s.visao.textos[u"NotaComplemento"_s] = u"00000010"_s;
         },
         {},
         false,
         serieOriginal,
         u"edSerieNfOrigem"_s},
        {"rice anticipation needs no original series",
         [=](CenarioOk& s) {
             complemento(s);
             // The original number is still given here, so the case shows that the series alone is
             // excused.
             s.operacao().SetAntecipaicmsarroz(u"S"_s);
             s.visao.textos[u"NotaComplemento"_s] = u"00000010"_s;
         },
         {},
         true,
         {}},
        {"ICMS-ST adjustment complement needs no original invoice",
         [=](CenarioOk& s) {
             complemento(s);
             // Neither number nor series is filled in this case and the two after it; each sets a
             // different mark on the operation that lifts the demand.
             s.operacao().SetNfajusteicmsst(6);
         },
         {},
         true,
         {}},
        {"DIFAL complement needs no original invoice",
         [=](CenarioOk& s) {
             complemento(s);
             s.operacao().SetNotacomplementodifal(true);
         },
         {},
         true,
         {}},
        {"ICMS-ST apuration needs no original invoice",
         [=](CenarioOk& s) {
             complemento(s);
             s.operacao().SetNFApuracaoICMSST(1);
         },
         {},
         true,
         {}},
        {"entry import complement without the original number",
         [](CenarioOk& s) {
             s.entrada.tpOperacao = u"D"_s;
             s.operacao().SetTpoperacao(u"D"_s);
             // For letter "D" this mark is what makes the original number required. The next case
             // leaves it out and passes with the same empty fields.
             s.operacao().SetNotaComplementoImportacao(1);
         },
         {},
         false,
         numeroOriginal,
         u"NotaComplemento"_s},
        {"entry complement of another kind needs no original invoice",
         [](CenarioOk& s) {
             s.entrada.tpOperacao = u"D"_s;
             s.operacao().SetTpoperacao(u"D"_s);
         },
         {},
         true,
         {}},
        {"ICMS above its base",
         [](CenarioOk& s) {
             // One cent above the base is enough to refuse. The next data case repeats these
             // amounts with the rice mark set and is accepted.
             s.visao.textos[u"ValorIcm"_s] = u"18,01"_s;
             s.visao.textos[u"BaseIcm"_s] = u"18,00"_s;
         },
         {},
         false,
         u"O valor de ICMS não pode ser maior que a Base de ICMS."_s,
         u"ValorIcm"_s},
        {"ICMS above its base on a rice anticipation",
         [](CenarioOk& s) {
             s.operacao().SetAntecipaicmsarroz(u"S"_s);
             s.visao.textos[u"ValorIcm"_s] = u"18,01"_s;
             s.visao.textos[u"BaseIcm"_s] = u"18,00"_s;
         },
         {},
         true,
         {}},
        {"NF-e adjustment of 0,0005",
         [](CenarioOk& s) {
             s.operacao().SetNfeajuste(u"1"_s);
             // The amount is above zero but below one cent, so a plain comparison with zero would
             // let it through. The following case, with 0,01, is accepted.
             s.visao.textos[u"VlrNota"_s] = u"0,0005"_s;
         },
         {},
         false,
         u"O valor da nota deve ser maior que zero."_s,
         u"VlrNota"_s},
        {"NF-e adjustment of 0,01",
         [](CenarioOk& s) {
             s.operacao().SetNfeajuste(u"1"_s);
             s.visao.textos[u"VlrNota"_s] = u"0,01"_s;
         },
         {},
         true,
         {}},
    };
}

class BotaoOkChecagens : public ChecagensFatura, public ::testing::WithParamInterface<CasoOk> {
protected:
    DialogosBotaoOk telas;
    // The base fixture runs first, since the connection and the document used below come from it.
    void SetUp() override
    {
        ChecagensFatura::SetUp();
        // The registry is given the address of a member of this fixture, so the entry must be
        // removed before the fixture goes away.
        Registro<IDialogosFatura>::registrar(&telas);
        // Loads a customer object of its own for the invoice header. The valid CPF is set in
        // memory only and the stored customer keeps its data.
        std::shared_ptr<TCliente> cliente = TClienteDao(cn.get()).RetornaCliente(u"00000001"_s);
        cliente->SetCgccpf(u"11144477735"_s);
        cliente->SetPessoa_fj(u"F"_s);
        entrada.venda->vCabecalho->SetCliente(std::move(cliente));
    }
    void TearDown() override
    {
        // Unregistered before the base fixture is taken down, so that no later test finds dialogs
        // that no longer exist.
        Registro<IDialogosFatura>::registrar(nullptr);
        ChecagensFatura::TearDown();
    }
};

TEST_P(BotaoOkChecagens, RefusesWithItsMessageAndWritesNothing)
{
    const CasoOk& c = GetParam();
    CenarioOk s{entrada, visao, telas,
                [this](const QString& Tabela, const QString& Valores) { parametros(Tabela, Valores); }};
    c.prepara(s);
    for (const bool r : c.respostas)
        dialogos.responder(r);
    const QString antes = escritas();
    // The second check runs only if the first one accepts, because && stops at the first false. A
    // case about values must therefore pass everything in the first check.
    EXPECT_EQ(checagens().FConfereBotaoOkInicio() && checagens().FConfereBotaoOkValores(), c.aceita);
    const QStringList textos = dialogos.textos();
    if (c.mensagem.isEmpty())
        EXPECT_THAT(textos, IsEmpty());
    else
        EXPECT_EQ(textos.value(textos.size() - 1), c.mensagem);
    if (!c.foco.isEmpty()) {
        EXPECT_EQ(visao.Focado(), c.foco);
    }
    EXPECT_EQ(escritas(), antes);
    // The printer is asked only when the invoice is printed.
    EXPECT_EQ(telas.impressoras, visao.textos.value(u"CheckImprimir"_s) == u"S"_s ? 1 : 0);
    // The walk-in customer's data is opened by its own case only.
    const bool avulso = std::string(c.nome) == "walk-in customer without a valid CPF opens its data";
    // The entry holds operation 500 and the order's customer, opened for editing rather than for
    // viewing.
    EXPECT_EQ(telas.clientesAvulsos, avulso ? QStringList{u"500|00000001|edita"_s} : QStringList());
    // A refused "Série D" goes back to a single-series note.
    if (std::string(c.nome) == "Série D not confirmed") {
        // The check itself puts the choice back to index 0; the case had set it to 1.
        EXPECT_EQ(visao.Indice(u"rgTipoNota"_s), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, BotaoOkChecagens, ::testing::ValuesIn(casosDoBotaoOk()));

// The additional data leaves the OK button trimmed, with a hyphen in place
// of each em and en dash.
TEST_F(ChecagensFatura, TheOkButtonReplacesTheDashesOfTheAdditionalData)
{
    DialogosBotaoOk telas;
    // Must be declared after telas: locals are destroyed in reverse order, so the registration
    // object goes first and does not outlive the dialogs it points to.
    const Registro<IDialogosFatura>::Substituicao reg(&telas);
    visao.linhas[u"DadosAdic"_s] = {u"  Entrega \u2014 portão 2"_s, u"Horário 8\u201318  "_s};
    EXPECT_TRUE(checagens().FConfereBotaoOkInicio());
    EXPECT_EQ(visao.Linhas(u"DadosAdic"_s), (QStringList{u"Entrega - portão 2"_s, u"Horário 8-18"_s}));
}

// The form keeps its values from step to step. Species alone passes, species with a carrier fails,
// a gross weight of 1,5 without a carrier fails as well, and two volumes satisfy the check.
TEST_F(ChecagensFatura, VolumesAreRequiredByACarrierOrByWeights)
{
    // The species alone asks for the volumes only when a carrier is named
    // (the transport data check of the sequence is stricter still).
    visao.textos[u"Especie"_s] = u"CX"_s;
    EXPECT_TRUE(checagens().FValidaVolumes());
    visao.textos[u"CodTranspt"_s] = u"001"_s;
    EXPECT_FALSE(checagens().FValidaVolumes());
    visao.textos[u"CodTranspt"_s] = QString();
    visao.textos[u"PesoBruto"_s] = u"1,5"_s;
    EXPECT_FALSE(checagens().FValidaVolumes());
    visao.textos[u"QtdVolumes"_s] = u"2"_s;
    EXPECT_TRUE(checagens().FValidaVolumes());
}

TEST_F(ChecagensFatura, TheStockClosingAsksTheFormToClose)
{
    // The closing lies one day after the movement date of 19/12/2026.
    parametros(u"PARAFAT"_s, u"DT_MOVBLOQUEIO = '2026-12-20'"_s);
    // Set beforehand so that the false read afterwards proves the check ended the billing, and is
    // not merely the starting value.
    motor->Execucao().DefinirFaturando(true);
    EXPECT_FALSE(checagens().FValidaDadosNotaFiscal());
    EXPECT_FALSE(motor->Execucao().FFaturando());
    EXPECT_TRUE(motor->Preparacao().FecharSolicitado());
}

TEST_F(ChecagensFatura, AFailureInsideTheChecksIsRaisedWithItsReason)
{
    // Sets up NF-e in the production environment, so that the malformed tax code below is met on
    // that path.
    definirUsaNFe(*motor, true);
    banco.executar(u"UPDATE PARANFE SET TIPOAMBIENTE = '1'"_s);
    // The letter between the digits is what makes the checks fail with an error instead of
    // refusing with a message.
    entrada.pedidoI[0].SetCodtribut(u"0X0"_s);
    try {
        checagens().FValidaDadosNotaFiscal();
        // Reached only when nothing was thrown; without it such a run would pass unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const EMovanta& e) {
        // Only the fixed beginning is compared, so the reason after "Motivo: " may change with the
        // error underneath.
        EXPECT_THAT(e.Message().toStdString(),
                    HasSubstr("Ocorreu um erro ao realizar validação dos dados para gerar nota fiscal:\rMotivo: "));
    }
}

TEST_F(ChecagensFatura, RelatedCouponsThatCannotBeLinkedAreListedUpToTen)
{
    motor->Preparacao().DefinirCuponsNFe(std::make_unique<TColNFeCupom>());
    // Twelve coupons are two more than the list shows, so both the cut and the closing remark can
    // be seen.
    for (int i = 1; i <= 12; ++i) {
        auto c = std::make_unique<TNFeCupom>();
        c->SetCodempresapedido(u"01"_s);
        // Pads the counter with zeros to eight places, so 1 becomes "00000001" and 12 becomes
        // "00000012", the form the message is searched for.
        c->SetCodpedido(u"%1"_s.arg(i, 8, 10, QLatin1Char('0')));
        motor->Preparacao().FCuponsNFe()->Add(std::move(c));
    }
    try {
        checagens().FValidaDadosNotaFiscal();
        ADD_FAILURE() << "no exception";
    } catch (const EMovanta& e) {
        const QString m = e.Message();
        EXPECT_TRUE(m.contains(u"Os cupons relacionados não podem ser inseridos.\rEmpresa: 01 - Cupom: 00000001\r"_s));
        // The remark has to follow the tenth coupon directly, which shows that the list ends
        // there.
        EXPECT_TRUE(m.contains(u"Empresa: 01 - Cupom: 00000010\r\rOBS: Listagem limitada a 10 cupons."_s));
        EXPECT_FALSE(m.contains(u"00000011"_s));
    }
}

TEST_F(ChecagensFatura, ABlankDateLeftWithEnterTakesTheMovementDate)
{
    // Enter was not the last key yet, so the blank date is accepted and stays blank. Only after
    // the key is set to 13 does leaving the field fill in the date.
    EXPECT_TRUE(checagens().DataEntregaExit2());
    EXPECT_TRUE(visao.Texto(u"DataEntrega"_s).isEmpty());
    motor->Preparacao().DefinirUltimaTecla(13);
    checagens().DataEntregaExit();
    EXPECT_EQ(visao.Texto(u"DataEntrega"_s), u"19/12/2026"_s);

    // An impossible hour is reported and cleared, so that it cannot stay in the form.
    visao.textos[u"HoraSaida"_s] = u"25:00"_s;
    checagens().HoraSaidaExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Hora inválida."_s));
    EXPECT_TRUE(visao.Texto(u"HoraSaida"_s).isEmpty());

    // The handler takes the key by reference and discards it by setting it to null. The minus sign
    // is swallowed this way and the digit goes through unchanged.
    QChar menos = u'-', digito = u'5';
    checagens().ECampoLivre5KeyPress(menos);
    checagens().ECampoLivre5KeyPress(digito);
    EXPECT_TRUE(menos.isNull());
    EXPECT_EQ(digito, u'5');
}

TEST_F(ChecagensFatura, TheDiscountAndFreightChecks)
{
    // Hides the outer Caso inside this test. The cases are walked in a loop over one fixture, so
    // nothing is rebuilt between them.
    struct Caso {
        const char* nome;
        QString perc, valor, foco;
        double maximo;
        // The maximum for the invoice discount, where 0 means no limit: 99,99 percent is accepted
        // with it.
        double percPedido;
        // The discount the order already has. Typing the same 15 passes a maximum of 10, while a
        // typed 12 is refused although it is lower, because it differs from the order's own.
        bool aceita;
        QString mensagem;
        double gravado;  // PEDIDOC.DESCONTOPERC afterwards
    } casos[] = {
        {"100 percent",
         u"100"_s,
         {},
         {},
         0,
         0,
         false,
         u"O desconto percentual não pode ser igual ou superior a 100%."_s,
         0},
        {"99.99 percent", u"99,99"_s, {}, {}, 0, 0, true, {}, 99.99},
        {"negative percentage", u"-1"_s, {}, {}, 0, 0, false, u"O percentual de desconto informado é negativo."_s, 0},
        {"value equal to the total leaving the value",
         {},
         u"20,00"_s,
         u"DescontoVlr"_s,
         0,
         0,
         false,
         u"O desconto em valor não poderá ser igual ou maior que o valor do pedido/nota fiscal."_s,
         0},
        {"value equal to the total leaving another field", {}, u"20,00"_s, u"Frete"_s, 0, 0, true, {}, 0},
        {"value above the total",
         {},
         u"20,01"_s,
         u"Frete"_s,
         0,
         0,
         false,
         u"O valor de desconto informado é maior que o total da nota/pedido."_s,
         0},
        {"order's own discount above the maximum", u"15"_s, {}, {}, 10, 15, true, {}, 15},
        {"typed discount above the maximum",
         u"12"_s,
         {},
         {},
         10,
         15,
         false,
         u"O percentual de desconto informado é superior ao percentual máximo de desconto permitido."_s,
         15},
        {"the order's discount is not written again", u"5,00"_s, {}, {}, 0, 5, true, {}, 5},
        {"a changed discount is written", u"5,02"_s, {}, {}, 0, 5, true, {}, 5.02},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Dialog texts pile up in the shared fixture, so those of the case before must go before
        // they are compared.
        dialogos.limpar();
        parametros(u"PARATLM"_s, u"PERCMAXDESCNF = %1"_s.arg(c.maximo));
        // Table and loaded order are reset to the same discount. If they differed, the check would
        // compare the typed value with something left by the case before.
        banco.executar(u"UPDATE PEDIDOC SET DESCONTOPERC = %1, DESCONTOVLR = 0"_s.arg(c.percPedido));
        entrada.pedidoC->SetDescontoperc(c.percPedido);
        entrada.pedidoC->SetDescontovlr(0);
        visao.textos[u"DescontoPerc"_s] = c.perc;
        visao.textos[u"DescontoVlr"_s] = c.valor;
        // The focus decides the limit for a discount in value: 20,00 on a total of 20,00 is
        // refused while DescontoVlr has the focus and accepted from another field, but 20,01 is
        // refused even there.
        visao.foco = c.foco;
        EXPECT_EQ(checagens().FValidaDescontoFrete(u"DescontoPerc"_s), c.aceita);
        if (c.mensagem.isEmpty())
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        // Read from the database, since an accepted change is written at once. The tolerance of
        // 0.001 still tells 5,02 from the order's 5.
        EXPECT_NEAR(banco.valor(u"SELECT DESCONTOPERC FROM PEDIDOC"_s).toDouble(), c.gravado, 0.001);
    }
}

TEST_F(ChecagensFatura, NoFreightLocksTheFreightValue)
{
    visao.textos[u"Frete"_s] = u"7,00"_s;
    // Index 5 is the choice without freight: the 7,00 typed before is set to zero and both freight
    // fields are locked.
    visao.indices[u"TipoFrete"_s] = 5;
    EXPECT_TRUE(checagens().FValidaDescontoFrete(u"TipoFrete"_s));
    EXPECT_EQ(visao.Texto(u"Frete"_s), u"0,00"_s);
    EXPECT_FALSE(visao.Habilitado(u"Frete"_s));
    EXPECT_FALSE(visao.Habilitado(u"TipoFreteAutonomo"_s));

    // Leaving a discount field leaves the additional data alone.
    visao.linhas[u"DadosAdic"_s] = QStringList{u"TEXTO DIGITADO"_s};
    // A type with freight is now chosen, but the fields are released only by leaving TipoFrete
    // itself, as the last call does.
    visao.indices[u"TipoFrete"_s] = 2;
    EXPECT_TRUE(checagens().FValidaDescontoFrete(u"DescontoPerc"_s));
    EXPECT_EQ(visao.Linhas(u"DadosAdic"_s), QStringList{u"TEXTO DIGITADO"_s});
    EXPECT_TRUE(checagens().FValidaDescontoFrete(u"TipoFrete"_s));
    EXPECT_TRUE(visao.Habilitado(u"Frete"_s));
    EXPECT_TRUE(visao.Habilitado(u"TipoFreteAutonomo"_s));
}

TEST_F(ChecagensFatura, TheTotalOfAnOrderWithoutInvoiceLeavesCancelledItemsOut)
{
    // With a stored total of 0 the sum is taken from the items. One of the two items of 10,00 is
    // cancelled, so 10 remains.
    banco.executar(u"UPDATE PEDIDOC SET TOTALPEDIDO = 0"_s);
    banco.executar(u"UPDATE PEDIDOI SET CANCELADO = 'S' WHERE SEQUENCIA = 2"_s);
    EXPECT_DOUBLE_EQ(motor->Totais().FTotalPedido(), 10);
    // A stored total other than 0 wins and the items are not added up, although one is still
    // cancelled.
    banco.executar(u"UPDATE PEDIDOC SET TOTALPEDIDO = 33"_s);
    EXPECT_DOUBLE_EQ(motor->Totais().FTotalPedido(), 33);
}

TEST_F(ChecagensFatura, TheHighestICMSRateOfTheLiveItems)
{
    // The cancelled item has the higher rate on purpose: if it were counted, the result would be
    // 25 instead of 18.
    banco.executar(u"UPDATE PEDIDOI SET ALIQICM = 25, CANCELADO = 'S' WHERE SEQUENCIA = 2"_s);
    EXPECT_DOUBLE_EQ(checagens().FRetMaiorAliquotaICMS(), 18);
}

}  // namespace

}  // namespace teste_invoicing_issuing_checks_checagens_fatura_test
