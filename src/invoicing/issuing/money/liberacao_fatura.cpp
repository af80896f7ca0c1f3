// The customer checks of the issuing form: the credit limit and the
// overdue documents with their release password, the release requests of
// LIBERAPEDIDO, and the walk-in customer's data.

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/valores_login.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/consultas_financeiro_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura_comum.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/liberacao/requisicao_liberacao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

using namespace financeiroFatura;

namespace {

// Yields an empty string when there is no parameter record, so callers cannot tell that apart from
// a record with a blank password. Both mean that no release password is configured.
QString senhaLiberacao()
{
    const auto p = TParametrosBO::getInstancia()->RetornaParacad();
    return p ? p->GetSenhalib() : QString();
}

// A number as the default conversion writes it: no fixed decimals, the
// decimal comma.
QString numeroLivre(double Valor)
{
    // Fifteen significant digits hide binary residue and drop trailing zeros: 12.50 gives "12,5"
    // and 0.1 + 0.2 gives "0,3".
    return QString::number(Valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Both helpers pad but never cut. A text longer than the width is kept whole and pushes the
// following columns to the right, so a caller that needs a fixed column must shorten the text
// first.
QString esquerda(const QString& Texto, int Largura) { return Texto.leftJustified(Largura, QLatin1Char(' ')); }
QString direita(const QString& Texto, int Largura) { return Texto.rightJustified(Largura, QLatin1Char(' ')); }

QString numeroRequisicao(int Numero) { return requisicaoLiberacao::Numero(Numero); }

}  // namespace

// ---------------------------------------------------------------- credit limit

int TFinanceiroFatura::diasPrazo()
{
    // The result is a flag, 1 for a sale on credit terms and 0 for cash, and not a number of days.
    // No payment form chosen yet counts as cash.
    const TFormaPagamentoMovanta* forma = formaPagamento_.get();
    if (!forma)
        return 0;
    const TCondicaoPagamento& condicao = forma->GetCondicao();
    const QString prazo = condicao.GetCodPrazo().trimmed();
    // A term code takes precedence over instalments entered by hand. A code that is not found
    // gives 0 and does not fall back to those instalments.
    if (!prazo.isEmpty()) {
        const auto c = TCondpagDaoImpl(m_.Conexao()).RetornarCondpag(prazo);
        if (!c)
            return 0;
        // Only the sign of this sum matters. Three instalments give 90; without an instalment
        // count, terms of 30 and 60 also give 90, and both end up as 1.
        double dias = c->GetNumparcelas() > 0
                          ? c->GetNumparcelas() * 30.0
                          : c->GetPrazo1() + c->GetPrazo2() + c->GetPrazo3() + c->GetPrazo4() + c->GetPrazo5() +
                                c->GetPrazo6() + c->GetPrazo7();
        // Reached when there is neither an instalment count nor a positive sum of terms. A
        // condition that carries only this value, say 10, still counts as credit.
        if (!(dias > 0))
            dias = c->GetVencernodia();
        return dias > 0 ? 1 : 0;
    }
    return condicao.ParcelasInformadas() && condicao.GetParcelas() && condicao.GetParcelas()->Count() > 0 ? 1 : 0;
}

bool TFinanceiroFatura::pedeSenha(const QString& CodSenha)
{
    // Cleared first so that a release granted earlier cannot answer this request. The flag is read
    // as soon as the dialog call returns, so the dialog must have recorded its answer on this
    // object by then.
    senhaLiberada_ = false;
    TMotorFatura::Dialogos().TFInfSenha(CodSenha, *this);
    return senhaLiberada_;
}

// Runs two independent checks, first the credit limit and then the overdue documents. Passing or
// releasing the first does not skip the second, so one sale can ask for two passwords. On false,
// some paths also request that the form be closed, while a refused password leaves it open with
// the focus on btOk for another try.
bool TFinanceiroFatura::FChecaLimiteCredito()
{
    IVisaoFatura& v = m_.Visao();
    const TCamposEntrada campos = m_.Entrada().Campos();
    const auto fat = m_.Parametros()->RetornaParafat();
    const QString checaLimite = fat ? fat->GetChecalimitecliente().trimmed() : QString();
    const bool aPrazo = diasPrazo() > 0;
    const bool geraReceber = FOperacaoGeraReceber();
    const auto focaOk = [&v] {
        if (v.Habilitado(QStringLiteral("btOk")))
            v.Focar(QStringLiteral("btOk"));
    };

    // "S" lets a password release the excess and "P" refuses it outright. Any other value,
    // including the empty one used when the parameters are missing, skips the limit check.
    if (aPrazo && geraReceber && (checaLimite == QLatin1String("S") || checaLimite == QLatin1String("P"))) {
        double limite = 0;
        double credito = 0;
        TConsultasFinanceiroFatura(m_.Conexao()).CreditoDisponivel(TMotorFatura::Filial(), campos.CodCliente, limite,
                                                                   credito);
        // What is still open from the order this one was imported from is added back to the
        // available credit, so the same sale does not weigh twice. With 200 available, 300 open
        // from the origin and a document of 500, the excess is 0 and the sale passes.
        const double importado = FValorReceberPedidoImportado(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota,
                                                              campos.CodPedido, campos.CodCliente);
        // Compared in cents: a value equal to what is available passes.
        const double excesso = m_.Numero(QStringLiteral("ValorNotaFiscal")) - (credito + importado);
        // A limit that is not above zero means the customer is not limited. The half-cent margin
        // absorbs floating-point residue: 500.00 against 499.99 is still stopped.
        if (acimaDeZero(limite) && excesso > 0.005) {
            QString texto = QStringLiteral("O valor deste documento ultrapassou o limite de crédito do cliente\r\"") +
                            campos.CodCliente + QStringLiteral(" - ") + campos.MostraCliente +
                            QStringLiteral("\".\rSeu limite total é de R$ ") + formatoBR::numero(limite, 2, false) +
                            QStringLiteral("\rSeu limite disponível é de R$ ") + formatoBR::numero(credito, 2, false) +
                            QStringLiteral("\r");
            if (checaLimite == QLatin1String("P")) {
                TMessageUtil::MostrarInformacao(texto + QStringLiteral("O sistema não irá gerar este documento."));
                m_.Preparacao().DefinirFecharSolicitado(true);
                return false;
            }
            TMessageUtil::MostrarInformacao(
                texto + QStringLiteral("Informe a senha de liberação ou utilize a forma de pagamento à vista."));
            // SenhaConfere accepts nothing while no password is configured, so the second operand
            // is what lets the sale go on in that case. The dialog is shown before that is looked
            // at.
            const bool liberado = pedeSenha(QStringLiteral("08")) || senhaLiberacao().isEmpty();
            if (!liberado) {
                focaOk();
                return false;
            }
            // The release is spent here, so that SenhaLiberada does not go on reporting it after
            // this check.
            senhaLiberada_ = false;
        }
    }

    const auto nf = m_.Parametros()->RetornaParanf();
    // A cash sale goes through the overdue check only when this parameter is "S"; a missing
    // parameter record leaves cash sales out of it.
    if (!aPrazo && (!nf || nf->GetTrataclienteatrasonfavista().trimmed() != QLatin1String("S")))
        return true;
    const int atraso = fat ? fat->GetClienteatrasonf() : 0;
    // The order of the tests matters for cost: the receivables are queried only when the operation
    // generates them and the parameter asks for a check.
    if (!geraReceber || atraso < 1 || !FClienteDevedor(TMotorFatura::Filial(), campos.CodCliente))
        return true;
    // 1 refuses and closes the form, 2 only warns, 3 asks for a password, and any other value lets
    // the sale pass.
    switch (atraso) {
    case 1:
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Contas a receber não podem ser geradas para clientes com documento(s) em atraso."));
        m_.Preparacao().DefinirFecharSolicitado(true);
        return false;
    case 2:
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção: cliente possui documento(s) em atraso."));
        return true;
    case 3:
        // Without a configured password this mode passes silently, unlike the limit check, which
        // shows its message and dialog first.
        if (senhaLiberacao().isEmpty())
            return true;
        // Declining to enter a password gives up the document and closes the form; a refused
        // password further down keeps it open.
        if (!TMessageUtil::Perguntar(QStringLiteral("Contas a receber não podem ser geradas para clientes com "
                                                    "documento(s) em atraso.\rDeseja informar a Senha de Liberação?"))) {
            m_.Preparacao().DefinirFecharSolicitado(true);
            return false;
        }
        if (pedeSenha(QStringLiteral("05"))) {
            senhaLiberada_ = false;
            return true;
        }
        focaOk();
        return false;
    default:
        return true;
    }
}

double TFinanceiroFatura::FValorReceberPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido, const QString& CodCliente)
{
    QString tipo, codigo;
    if (!TPedidocDaoImpl(m_.Conexao()).LeImportadoDoPedido(CodEmpresa, TipoPedido, CodPedido, tipo, codigo))
        return 0;
    // Both parts are trimmed before being joined, since padding would otherwise end up inside the
    // key. Type "01" and code "000123" search for "01000123". An order without an origin
    // contributes 0.
    tipo = tipo.trimmed();
    codigo = codigo.trimmed();
    if (tipo.isEmpty() || codigo.isEmpty())
        return 0;
    return TDocurecDao(m_.Conexao()).SomaEmAbertoDaOrigem(tipo + codigo, CodEmpresa, CodCliente);
}

bool TFinanceiroFatura::FClienteDevedor(const QString& CodEmpresa, const QString& CodCliente)
{
    // The cutoff is midnight at the start of the movement date, not the current clock time, so the
    // answer does not change during the day.
    return TDocurecDao(m_.Conexao()).ContaVencidos(CodEmpresa, CodCliente, TMotorFatura::DataMovimento().startOfDay())
           > 0;
}

// ---------------------------------------------------------------- walk-in customer

void TFinanceiroFatura::PLancaDadosClienteAv(bool Forcar)
{
    const TCamposEntrada campos = m_.Entrada().Campos();
    // Unless forced, the dialog opens only when the parameter is "S" and the chosen customer is
    // the one configured as walk-in. Both codes are trimmed so that padding does not prevent the
    // match.
    if (!Forcar) {
        const auto fat = m_.Parametros()->RetornaParafat();
        const TCliente* cliente = m_.Entrada().Cliente();
        if (!fat || fat->GetGeranfclienteav().trimmed() != QLatin1String("S") || !cliente ||
            fat->GetClienteav().trimmed() != cliente->GetCodcliente().trimmed())
            return;
    }
    TVendaNF* doc = m_.Documento();
    if (!doc)
        return;
    const TCdoperc* op = operacao(m_);
    // An operation with the value 2 here still opens the dialog, but for consultation only, after
    // the user is told why.
    const bool somenteConsulta = op && op->GetFaturamentoEntregaFutura() == 2;
    if (somenteConsulta)
        TMessageUtil::MostrarInformacao(QStringLiteral("O tipo de operação selecionado está configurado como \"Simples "
                                                       "Remessa(Entrega)\",\rpor este motivo não será possível alterar "
                                                       "os dados do cliente."));
    TMotorFatura::Dialogos().TFDadosClienteAv(campos.CodOper, campos.CodCliente, somenteConsulta, *doc);
}

// The button skips the parameter and customer tests, but a document is still required and the
// operation can still make the dialog read-only.
void TFinanceiroFatura::BtAltClienteClick() { PLancaDadosClienteAv(true); }

// ---------------------------------------------------------------- release requests

int TFinanceiroFatura::NumeroLiberacao() const { return numeroLiberacao_; }
bool TFinanceiroFatura::SenhaLiberada() const { return senhaLiberada_; }
void TFinanceiroFatura::DefinirSenhaLiberada(bool Liberada) { senhaLiberada_ = Liberada; }

// An unconfigured password matches nothing, not even an empty entry.
bool TFinanceiroFatura::SenhaConfere(const QString& Digitada) const
{
    const QString senha = senhaLiberacao();
    return !senha.isEmpty() && senha::iguaisTempoConstante(Digitada.toUtf8(), senha.toUtf8());
}

int TFinanceiroFatura::GravaRequisicaoLiberacao(const QString& CodSenha)
{
    const QString prefixo =
        QStringLiteral("Ocorreu um erro durante a gravação da requisição de autorização de venda:\r");
    // The request must be committed at once for the manager to see it: it
    // cannot ride on the billing's transaction.
    if (m_.Unidade().Ativa() || m_.Conexao()->InTransaction())
        throw EMovanta(prefixo + QStringLiteral("Existe uma gravação em andamento."));
    // Kept so that a failed attempt leaves the form pointing at the request it had before.
    const int anterior = numeroLiberacao_;
    try {
        // The number is known only once the saving has begun, and FMontaDadosRequis prints it from
        // the member. The callback must therefore store it before building the text.
        numeroLiberacao_ = requisicaoLiberacao::Gravar(m_.Conexao(), requisicaoLiberacao::kTipoFatura,
                                                       TMotorFatura::Filial(), CodSenha, [this](int Numero) {
                                                           numeroLiberacao_ = Numero;
                                                           return FMontaDadosRequis();
                                                       });
    } catch (const std::exception& e) {
        // The callback may already have stored the number of the request that failed, so the
        // earlier one is put back before the error goes up.
        numeroLiberacao_ = anterior;
        throw EMovanta(prefixo + MensagemDe(e));
    }
    return numeroLiberacao_;
}

bool TFinanceiroFatura::LiberacaoRemotaAprovada()
{
    // While there is no approval the number is kept, so the same request can be checked again
    // later.
    if (!requisicaoLiberacao::Aprovada(m_.Conexao(), numeroLiberacao_, requisicaoLiberacao::kTipoFatura,
                                       TMotorFatura::Filial()))
        return false;
    // An approval releases once: a later release of the form needs a
    // request of its own.
    numeroLiberacao_ = 0;
    return true;
}

// Builds the request as fixed-width plain text. It reads numeroLiberacao_, which must already hold
// the number of the request being saved.
QString TFinanceiroFatura::FMontaDadosRequis()
{
    const TCamposEntrada campos = m_.Entrada().Campos();
    IVisaoFatura& v = m_.Visao();
    QStringList linhas;

    double aberto = 0;
    double atrasado = 0;
    {
        TSQLQuery q(m_.Conexao());
        TDocurecDao(m_.Conexao()).AbreEmAbertoDoCliente(q, campos.CodCliente);
        const QDate movimento = TMotorFatura::DataMovimento();
        for (q.First(); !q.Eof(); q.Next()) {
            const double emAberto = q.Fields(0).AsFloat();
            aberto += emAberto;
            // Only dates are compared, and strictly: with a movement date of the 10th, a document
            // due on the 10th counts as open, and one due on the 9th counts as both open and
            // overdue.
            if (q.Fields(1).AsVariant().toDateTime().date() < movimento)
                atrasado += emAberto;
        }
    }
    const TCliente* cliente = m_.Entrada().Cliente();
    // Without a loaded customer the limit is 0, and the available amount printed below becomes the
    // open amount with a minus sign.
    const double limite = cliente ? cliente->GetLimitecredito() : 0;

    linhas << QStringLiteral("Nº. Liberação: ") + numeroRequisicao(numeroLiberacao_)
           << QStringLiteral("Usuário......: ") + ValoresLogin().UsuarioLogado;
    if (!campos.TipoVenda.isEmpty())
        linhas << QStringLiteral("Tipo Venda...: ") + campos.TipoVenda + QStringLiteral(" - ") + campos.MostraTipoVenda;
    linhas << QString()
           << QStringLiteral("Vendedor.....: ") + esquerda(campos.CodVendedor, 8) + QLatin1Char(' ') +
                  esquerda(campos.MostraVendedor, 50)
           << QStringLiteral("Data Pedido..: ") + esquerda(campos.DataPedido, 8) + QLatin1Char(' ')
           << QStringLiteral("Cliente......: ") + esquerda(campos.CodCliente, 8) + QLatin1Char(' ') +
                  esquerda(campos.MostraCliente, 50)
           << QString() << QStringLiteral("Itens do Pedido:") << QString();
    const QString titulo = esquerda(QStringLiteral("Código"), 6) + QStringLiteral("  ") +
                           esquerda(QStringLiteral("Descrição"), 30) + QStringLiteral("  ") +
                           direita(QStringLiteral("Und"), 3) + QStringLiteral("  ") + direita(QStringLiteral("Grade"), 4) +
                           QStringLiteral("  ") + direita(QStringLiteral("Qtde"), 5) + QStringLiteral("  ") +
                           direita(QStringLiteral("Preço"), 5) + QStringLiteral("  ") +
                           direita(QStringLiteral("Tot.Prod."), 9) + QLatin1Char(' ') +
                           esquerda(QStringLiteral("Ref."), 20);
    // The rule takes its length from the heading, so it follows when the column widths change.
    linhas << titulo << QString(titulo.size(), QLatin1Char('-'));
    {
        TSQLQuery q(m_.Conexao());
        TConsultasFinanceiroFatura(m_.Conexao()).AbreItensRequisicao(q, TMotorFatura::Filial(), campos.CodPedido);
        for (q.First(); !q.Eof(); q.Next()) {
            const double quantidade = q.Fields(4).AsFloat();
            const double preco = q.Fields(5).AsFloat();
            // The description is cut to 30 characters because padding alone would let a long one
            // shift the rest of the row. The total is computed here from quantity and price: 10 at
            // 2.5 prints "25".
            linhas << esquerda(q.Fields(0).AsString(), 6) + QStringLiteral("  ") +
                          esquerda(q.Fields(1).AsString().left(30), 30) + QStringLiteral("  ") +
                          direita(q.Fields(2).AsString(), 2) + QStringLiteral("  ") + direita(q.Fields(3).AsString(), 5) +
                          QStringLiteral("  ") + direita(numeroLivre(quantidade), 5) + QStringLiteral("  ") +
                          direita(numeroLivre(preco), 5) + QStringLiteral("  ") +
                          direita(numeroLivre(quantidade * preco), 10) + QLatin1Char(' ') +
                          esquerda(q.Fields(6).AsString(), 20);
        }
    }
    const auto valorFormatado = [](const QString& Texto) { return QStringLiteral("     ") + direita(Texto, 10); };
    QString prazo;
    QString descricaoPrazo;
    // Without a payment form the term line is still printed, with blanks in place of the code and
    // description.
    if (formaPagamento_) {
        prazo = formaPagamento_->GetCondicao().GetCodPrazo();
        descricaoPrazo = TCondpagDaoImpl(m_.Conexao()).RetornarDescricao(prazo);
    }
    // Discounts and the document total are copied as the form displays them, while the credit
    // figures are computed here. The available amount is the limit minus everything open and may
    // be negative: 1000 against 1200 prints "-200". It does not use CreditoDisponivel, which the
    // limit check relies on.
    linhas << QString() << QStringLiteral("Desconto Vlr...:") + valorFormatado(v.Texto(QStringLiteral("DescontoVlr")))
           << QStringLiteral("% Desconto.....:") + valorFormatado(v.Texto(QStringLiteral("DescontoPerc"))) << QString()
           << QStringLiteral("Prazo.......:           ") + esquerda(prazo, 3) + QLatin1Char(' ') +
                  esquerda(descricaoPrazo, 30)
           << QStringLiteral("Limite de crédito .:") + valorFormatado(numeroLivre(limite))
           << QStringLiteral("Valor em aberto....:") + valorFormatado(numeroLivre(aberto))
           << QStringLiteral("Disponível.........:") + valorFormatado(numeroLivre(limite - aberto))
           << QStringLiteral("Total em atraso....:") + valorFormatado(numeroLivre(atrasado)) << QString()
           << QStringLiteral("Total da nota......:") + valorFormatado(v.Texto(QStringLiteral("ValorNotaFiscal")));

    QString texto;
    // Each line ends in a carriage return and line feed, the last one included.
    for (const QString& l : linhas)
        texto += l + QStringLiteral("\r\n");
    return texto;
}
