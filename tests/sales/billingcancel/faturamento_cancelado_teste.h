/*
 * Bills an order through the issuing form's run and then hands it to the registered billing
 * cancellation, so that tests can compare the tables before and after. SetUp puts fakes for the
 * NF-e send, the dialogs and the printer into the program's registries; faturar() prepares the
 * parameter rows, fills the form and presses OK; cancelar() fetches the factory and runs the
 * cancellation on the same connection. A test calls faturar() first, since cancelar() names the
 * order it billed. TearDown takes the registrations back and drops the singletons, so nothing
 * passes to the next test.
 */
#pragma once

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/interface/impressao/impressora_padrao.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/fiscal/contabil/contabil_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/billingcancel/cancela_fatur.h"
#include "support/retorno_envio_nfe_teste.h"

#include <optional>

namespace faturamentoCancelado {

// The NF-e send: authorised at once, each call kept.
class EnvioAutorizado : public IEnvioNFe {
public:
    // The invoice number is noted before the answer is built, so envios holds the sends in call
    // order and a repeated send shows up as a repeated number.
    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe& Envio) override
    {
        envios << Envio.NumNF;
        return retornoEnvioNFeTeste(QString());
    }
    QStringList envios;
};

// The issuing form's dialogs a billing opens: a default printer and the
// screen as print destination.
class DialogosFatura : public IDialogosFatura {
public:
    bool ImpressoraPadraoNFe() override { return true; }
    QString DestinoImpressao(const QString&) override { return QStringLiteral("C"); }
};

// The workstation's default printer, there unless a test takes it away.
class ImpressoraFalsa : public IImpressoraPadrao {
public:
    // The document number is logged whatever the answer, so a refused check leaves its trace too.
    // The test without a printer relies on this: it expects the single entry 0 from the
    // cancellation, which also shows that billing asked nothing here.
    bool VerificarImpressoraPadrao(bool, int Documento) override
    {
        documentos << Documento;
        return existe;
    }
    // Read at each call, so a test can bill with the printer present and take it away just before
    // cancelling.
    bool existe = true;
    QList<int> documentos;
};

}  // namespace faturamentoCancelado

// A document billed by the issuing form's real run, then undone by the real
// billing cancellation. faturar() bills an order of three items (30,00) of
// stock-moving products as invoice 00000001 series 1, paid with Dinheiro in
// cash and the rest on the term "003" (30/60/90 days); the cancellation is
// the one the program registers.
class FaturamentoCanceladoTeste : public MotorFaturaTeste {
protected:
    faturamentoCancelado::EnvioAutorizado envio;
    faturamentoCancelado::DialogosFatura dialogosFatura;
    faturamentoCancelado::ImpressoraFalsa impressora;
    // Optional, so that each substitution starts in SetUp and ends in TearDown at a chosen point.
    // Declared after the fakes, they would also be destroyed before the objects whose addresses
    // they were given.
    std::optional<Registro<IEnvioNFe>::Substituicao> regEnvio;
    std::optional<Registro<IDialogosFatura>::Substituicao> regDialogos;
    std::optional<Registro<IImpressoraPadrao>::Substituicao> regImpressora;
    std::optional<Registro<TFabricaCancelaFatur>::Substituicao> regFabrica;
    std::optional<Registro<ICancelamentoFaturamento>::Substituicao> regCancelamento;

    void SetUp() override
    {
        // Written before the base SetUp, so the file is already in the test's folder when the base
        // starts its work.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        MotorFaturaTeste::SetUp();
        regEnvio.emplace(&envio);
        regDialogos.emplace(&dialogosFatura);
        regImpressora.emplace(&impressora);
        // The program's own registration, undone after the test.
        regFabrica.emplace(Registro<TFabricaCancelaFatur>::atual());
        // Putting the current entry in place of itself changes nothing yet, but gives reset() an
        // entry to go back to. Both of these substitutions must therefore stand before
        // RegistrarNasRotinas().
        regCancelamento.emplace(Registro<ICancelamentoFaturamento>::atual());
        TCancelaFatur::RegistrarNasRotinas();
        // The value carries its own SQL quotes. It has to be added before faturar() creates the
        // operation, or the billing would run without the stock update the tests count.
        cenario.operacao.append({QStringLiteral("ATUALEST"), QStringLiteral("'S'")});
    }
    void TearDown() override
    {
        // Taken back in the reverse order of SetUp, while the fakes still exist.
        regCancelamento.reset();
        regFabrica.reset();
        regImpressora.reset();
        regDialogos.reset();
        regEnvio.reset();
        // These singletons outlive a fixture, so they are dropped here; otherwise the next test
        // could meet data loaded from this one's database. The connection goes last, after the
        // base's own teardown.
        TFormaPagamentoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TItemBaixarBO::destruirInstancia();
        TContabilBO::destruirInstancia();
        TCodigoBeneficioController::destruirInstancia();
        MotorFaturaTeste::TearDown();
        TConexao::destruirInstancia();
    }

    // Bills the order through the issuing form's OK (NF-e when NFe).
    void faturar(double Dinheiro = 6, bool NFe = false, int Itens = 3)
    {
        operacaoComFormasPagamento();
        pedido(Itens);
        // Three terms, so the part not paid in cash becomes the three DOCUREC rows that the run's
        // tests count.
        banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, PRAZO1, PRAZO2, PRAZO3) "
                                      "VALUES ('003', '30/60/90 DIAS', '05', 30, 60, 90)"));
        // The account 1010001 stands in PARAFAT, in PCONTAS and in the form's ContaCxa below;
        // change it in all three together.
        banco.executar(QStringLiteral("UPDATE PARAFAT SET CTACXAVDVISTA = '1010001'"));
        banco.executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('101', 'CAIXA', 'C')"));
        banco.executar(
            QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA LOJA', 'C')"));
        // Replaces the existing periods by December 2026, which contains the issue date 19/12/2026
        // typed below. Moving one means moving the other.
        banco.executar(QStringLiteral("DELETE FROM PERICXA"));
        banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', "
                                      "'2026-12-31')"));
        // An UPDATE on an empty table would change nothing without complaint, so a row is made
        // first when there is none.
        if (conta(QStringLiteral("PARATLM")) == 0)
            banco.executar(QStringLiteral("INSERT INTO PARATLM DEFAULT VALUES"));
        banco.executar(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = 'N'"));
        preparaFormularioNFe();
        // Parameters are kept in a singleton; dropping it after the SQL above makes the run read
        // the new values.
        TParametrosBO::destruirInstancia();
        if (!NFe)
            definirUsaNFe(*motor, false);
        visao.DefinirTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("19/12/2026"));
        visao.DefinirTexto(QStringLiteral("ContaCxa"), QStringLiteral("1010001"));
        visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), formatoValor(Itens * 10.0));
        motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
        motor->Financeiro().PCarregaFormasPagamento(QStringLiteral("51"), QStringLiteral("00000001"), {});
        // A reference to the object the motor itself holds, so the cash and term set here are what
        // btOkClick() bills.
        TFormaPagamentoMovanta& forma = *motor->Financeiro().FFormaPagamento();
        forma.ValorDinheiro = Dinheiro;
        forma.GetCondicao().SetCodPrazo(QStringLiteral("003"));
        // With the defaults, 3 items of 10,00 less 6,00 in cash leave 24,00 on the term. Dinheiro
        // must not exceed Itens * 10, or this turns negative.
        forma.GetCondicao().SetValorTotal(Itens * 10.0 - Dinheiro);
        motor->Execucao().btOkClick();
        if (!NFe) {
            // A branch that bills on paper.
            banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = NULL"));
            // Dropped again, so that the cancellation reads the parameters as just changed, not as
            // billing saw them.
            TParametrosBO::destruirInstancia();
        }
    }

    // QString::number() writes a point and no thousands separator, so one replacement is enough:
    // 1234.5 becomes "1234,50".
    static QString formatoValor(double V) { return QString::number(V, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

    // The cancellation as the billing-cancellation screen runs it.
    bool cancelar(const TOpcoesCancelaFaturamento& Opcoes, const QString& NumNF = QStringLiteral("00000001"),
                  const QString& Serie = QStringLiteral("1"))
    {
        // The factory is looked up at each call and the object lives for this one run, so two
        // cancellations in a test share the database but no prepared lists.
        const std::shared_ptr<ICancelaFatur> c = Registro<TFabricaCancelaFatur>::atual()(cn.get(), true);
        return c->FCancelaFaturamento(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"), NumNF,
                                      Serie, QStringLiteral("CANCELAMENTO DE TESTE"), Opcoes);
    }
    static TOpcoesCancelaFaturamento opcoesDaTela()
    {
        // Options not set here keep the defaults of the struct. It is returned by value, so a test
        // can alter its copy.
        TOpcoesCancelaFaturamento o;
        o.PreVenda = true;
        o.SemPermissao = true;
        o.Regerar = true;
        o.AcaoCancelamento = true;
        return o;
    }

    int conta(const QString& Tabela, const QString& Onde = QString())
    {
        // Onde is raw SQL placed after WHERE, quotes included; when it is empty the whole table is
        // counted.
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela
                           + (Onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Onde))
            .toInt();
    }
};
