/*
 * Decides whether a billed invoice gets its bank slips straight after billing, and drives their
 * issue. The main method first runs a chain of checks on the payment term and the installation's
 * parameters, then opens the receivables, writes the surcharge, has the slip service settle the
 * account, writes that account and picks one of three routes: online, graphic or pre-printed. The
 * receivables must be opened first, because the surcharge write takes its company from the first
 * row. Two banks end with a look at how many slip numbers remain, reached only when the route did
 * not stop early.
 */
#include "invoicing/issuing/printing/boletos_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/printing/consultas_boletos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/printing/nosso_numero_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/emissao/prazo_nao_gera_boleto_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/bancos/bancos_dao.h"
#include "model/pagamentos/boleto/cadbolc_dao.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/boleto/titulo_boleto.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/parafatemp.h"
#include "params/faturamento/paranf.h"
#include "params/financeiro/paramrem.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

void logPassoBoleto(const QString& Texto) { GetLogArquivo()->Debug("TFFatura", Texto); }

// The range HSBC gave the branch is running out.
void avisaFimRangeHSBC(TSQLConnection* Conexao)
{
    const QString filial = TMotorFatura::Filial().trimmed();
    // The branch code becomes part of a generator's name in the SQL text, where a bound parameter
    // is not possible. Only one or two ASCII letters or digits get through; anything else ends the
    // check without a message.
    static const QRegularExpression codigo(QStringLiteral("^[0-9A-Za-z]{1,2}$"));
    if (!codigo.match(filial).hasMatch())
        return;
    // The account parameters supply just the range text quoted in the alert. With none registered
    // the alert still appears, with that text blank.
    const auto contas = TParametrosBO::get(Conexao)->ListaParamrem(filial, QStringLiteral("0399"));
    const QString range = contas.empty() ? QString() : contas.front()->GetRangenossonumero();
    // The generator is read without drawing a number; a branch whose
    // generator does not exist has no range to warn about.
    qint64 n = 0;
    try {
        n = TConsultasBoletosFatura(Conexao).GeradorNossoNumeroHSBC(filial);
    } catch (const std::exception&) {
        return;
    }
    // The alert covers the last thousand numbers: at 98999 there are 1000 left and at 99998 there
    // is 1. Below that window, or from 99999 on, nothing is shown.
    if (n < 98999 || n >= 99999)
        return;
    // For example, a generator at 99500 leaves 499. The singular wording is used when exactly one
    // is left.
    const qint64 faltam = 99999 - n;
    TMessageUtil::MostrarAlerta(
        (faltam > 1 ? QStringLiteral("Atenção: Faltam %1 emissões de boleto para o fim do Range ")
                    : QStringLiteral("Atenção: Falta %1 emissão de boleto para o fim do Range "))
            .arg(faltam)
        + range + QStringLiteral(", \rsolicite outro Range ao banco HSBC."));
}

}  // namespace

TBoletosFatura::TBoletosFatura(TMotorFatura& Motor) : m_(Motor), boleta_(std::make_unique<TgbTitulo>())
{
    boleta_->LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO.");
}

// Defined here and not in the header, because the header only forward-declares the types held by
// the unique_ptr members, and destroying them needs the complete types.
TBoletosFatura::~TBoletosFatura() = default;

TPrintFast& TBoletosFatura::PFEmiBo()
{
    // Created on first use and then kept, so the width and header settings are applied once.
    // Whatever a route changes on the engine is still there at the next call.
    if (!pfEmiBo_) {
        pfEmiBo_ = std::make_unique<TPrintFast>();
        pfEmiBo_->PageWidth = 140;
        pfEmiBo_->PageHeader = false;
    }
    return *pfEmiBo_;
}

void TBoletosFatura::PImprimeBoleta(bool Imprimir)
{
    logPassoBoleto(QStringLiteral("Início do método PImprimeBoleta"));
    logPassoBoleto(QStringLiteral("Versão ") + QCoreApplication::applicationVersion());
    logPassoBoleto(QStringLiteral("Usuario ") + ValoresLogin().UsuarioLogado);
    if (!m_.Financeiro().FFormaPagamento())
        return;
    TCondicaoPagamento& condicao = m_.Financeiro().FFormaPagamento()->GetCondicao();
    const QString prazo = condicao.GetCodPrazo().trimmed();
    TParametrosBO* parametros = TParametrosBO::get(m_.Conexao());
    const std::shared_ptr<const TParanf> paranf = parametros->RetornaParanf();
    // A missing PARANF record counts as "no", so a cash term then yields no slips.
    if (prazo == QLatin1String("000")
        && !(paranf && paranf->GetEmiteboletanfvista().trimmed() == QLatin1String("S")))
        return;
    const std::shared_ptr<const TParafat> parafat = parametros->RetornaParafat();
    std::shared_ptr<const TParafatemp> filial;
    // The settings come either from the branch's record or from the general one, and the two
    // encode them differently: the branch prints on the number 0, the general record on the letter
    // S. Past this block the record selected by porFilial is known to be non-null, which the later
    // conditional reads of filial and parafat rely on.
    const bool porFilial = parafat && parafat->GetUsaParamPorFilial() == 1;
    if (porFilial) {
        filial = parametros->RetornaParafatemp(TMotorFatura::Filial());
        if (!filial || filial->GetImpboletoaposfaturar() != 0)
            return;
    } else if (!parafat || parafat->GetImpboletaaposfaturar().trimmed() != QLatin1String("S")) {
        return;
    }
    // The entry form found no wallet for the slips after the invoice.
    if (!m_.Entrada().BoletoConfigurado())
        return;
    // This comes before the test of Imprimir, so the clerk is told about a term without slips even
    // when nothing would be printed. A blank term skips the lookup.
    if (!prazo.isEmpty() && TPrazoNaoGeraBoletoDao(m_.Conexao()).Existe(prazo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O(s) boleto(s) para esta nota fiscal não serão emitidos.\rMotivo: "
                                                   "prazo de pagamento configurado para não emissão de boleto."));
        return;
    }
    if (!Imprimir)
        return;

    // The printer model and the portfolio of the invoices' slips.
    const bool matricial = porFilial ? filial->GetTipoImpBoleto() == 0
                                     : parafat->GetTipoimpboleta().trimmed() == QLatin1String("M");
    // The general parameter holds the wallet from its fourth character on, at most eight
    // characters: "ABC12345678X" gives "12345678". The branch record holds the wallet alone.
    const QString carteira = porFilial ? filial->GetCarteiraboletonf().trimmed()
                                       : parafat->GetBancocartboletanf().mid(3, 8).trimmed();
    const TVendaNF* venda = m_.Documento();
    const QString cliente = venda && venda->vCabecalho ? venda->vCabecalho->GetCodcliente() : QString();
    const QString numOrdem = m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed();
    const QString prefixo = TMotorFatura::TipoPedidoNota;

    logPassoBoleto(QStringLiteral("Cria tela para escolher boleto"));
    logPassoBoleto(QStringLiteral("Busca documento na DOCUREC ") + prefixo + numOrdem);
    // Receivables are found by prefix and order number joined, so the same pair must go to the two
    // writes below. The rows are copied before those writes and do not show their values until
    // PAbreDocuRec runs again.
    PAbreDocuRec(TMotorFatura::Filial(), cliente, prefixo + numOrdem);
    if (!docRec_.isEmpty())
        GravaAcrescimoBoleto(docRec_.first().CodEmpresa, numOrdem, prefixo, cliente);

    logPassoBoleto(QStringLiteral("FDefineBancoBoleto"));
    TContaBoleto conta;
    conta.Carteira = carteira;
    // The wallet goes in as a starting value and the service settles the rest of the account data.
    // A false result ends the step before any account data is written, though the surcharge write
    // has already run.
    if (!Registro<IServicosBoleto>::exigido().FDefineBancoBoleto(static_cast<int>(docRec_.size()), matricial,
                                                                  conta)) {
        logPassoBoleto(QStringLiteral("Não grava Agencia e Conta (FDefineBancoBoleto)"));
        return;
    }
    // The service may hand back a blank wallet; the configured one then takes its place, so that
    // the receivables and the slip routes get the same value.
    if (conta.Carteira.trimmed().isEmpty())
        conta.Carteira = carteira;
    logPassoBoleto(QStringLiteral("Tentando gravar Agencia e Conta (GravaAgenciaConta)"));
    GravaAgenciaConta(TMotorFatura::Filial(), numOrdem, prefixo, cliente, conta.Agencia, conta.Conta, conta.CodBanco,
                      conta.Carteira);
    logPassoBoleto(QStringLiteral("Gravação concluída (GravaAgenciaConta)"));

    const QString codBanco = conta.CodBanco.trimmed();
    // Cleared so that a cancelled print from an earlier call cannot suppress the range check at
    // the end of this one.
    ultimoDestino_.clear();
    if (!codBanco.isEmpty()) {
        const std::unique_ptr<TBancos> banco = TBancosDao(m_.Conexao()).RetornarBanco(codBanco);
        // Integration 1 or 2 sends the slips through the online route. Any other value, or a bank
        // that is not registered, falls through to the printer routes.
        if (banco && (banco->GetIntegracaoBoleto() == 1 || banco->GetIntegracaoBoleto() == 2)) {
            logPassoBoleto(QStringLiteral("Emitindo boleto ACBr"));
            const int leiaute = porFilial ? filial->GetTipoBoleto() : parafat->GetImpboletapp();
            if (!EmiteBoletoACBr(*banco, conta.Agencia, leiaute, conta.NoConvenio, conta.VariacaoCarteira,
                                 prefixo + numOrdem, conta.Conta)) {
                logPassoBoleto(QStringLiteral("Boleto ACBr não emitido"));
                return;
            }
            logPassoBoleto(QStringLiteral("Boleto ACBr emitido"));
        } else {
            logPassoBoleto(QStringLiteral("Seleciona o modelo da impressora"));
            if (!matricial) {
                logPassoBoleto(QStringLiteral("Modelo \"Laser\" selecionado"));
                logPassoBoleto(QStringLiteral("Emitindo boleto"));
                PEmiteBoletaLazer(prefixo, numOrdem, conta.CodBanco, conta.Agencia, conta.Conta, conta.Carteira,
                                  conta.VariacaoCarteira, conta.NoConvenio, conta.Modelo);
                logPassoBoleto(QStringLiteral("Boleto emitido"));
            } else {
                logPassoBoleto(QStringLiteral("Modelo \"Matricial\" selecionado"));
                // The pre-printed route places text by the bank's registered layout, so without
                // one the step ends here, before the range checks.
                if (!TCadbolcDao(m_.Conexao()).ExisteLeiaute(conta.CodBanco)) {
                    TMessageUtil::MostrarInformacao(QStringLiteral("Não existe tabulação cadastrada para o banco ")
                                                    + conta.CodBanco
                                                    + QStringLiteral(". Utilizar a opção\r\"Cadastros - "
                                                                     "Bancos/Agências/Contas - Boletas\" para "
                                                                     "cadastrá-la.\rA boleta não será impressa."));
                    return;
                }
                logPassoBoleto(QStringLiteral("Emitindo boleto"));
                PImprimeBoletaMatricial(prefixo, numOrdem, conta.Carteira, conta.CodBanco);
            }
        }
    }
    // Unlike the check for bank 0422 below, this one runs even when the print was cancelled.
    if (codBanco == QLatin1String("0399"))
        avisaFimRangeHSBC(m_.Conexao());
    // Slips of bank 422 look at the account's range of numbers, unless the
    // clerk cancelled the print.
    if (codBanco == QLatin1String("0422") && ultimoDestino_ != QLatin1String("C"))
        TNossoNumeroFatura(m_.Conexao()).PVerificaRangeSafra(TMotorFatura::Filial(), conta.Agencia, conta.Conta);
    logPassoBoleto(QStringLiteral("Fim do método PImprimeBoleta"));
}
