// The carrier, exit date and time, discount and CNAE fields of the
// several-orders screen: the checks run when each is left with Enter and
// again before billing; the carrier the customer proposes and the
// invoice's customer record.

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/transportadoras/transpt.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/cnaeporfilial_dao.h"

namespace nfvarped_cabecalho {

// Refuses the field: the message, the field cleared and focused.
bool recusaCampo(IVisaoNfVarPed& Visao, const QString& Campo, const QString& Mensagem)
{
    // The result is always false, so a check can return this call directly as its own refusal.
    TMessageUtil::MostrarAlerta(Mensagem);
    Visao.DefinirTexto(Campo, QString());
    Visao.Focar(Campo);
    return false;
}

// A masked edit holding nothing but its mask.
bool soMascara(const QString& Texto)
{
    // Empty text also counts as bare mask. "  /  /    " and "  :  " give true, while a single
    // digit, as in "1 :  ", gives false.
    for (const QChar c : Texto)
        if (!c.isSpace() && c != QLatin1Char(':') && c != QLatin1Char('/'))
            return false;
    return true;
}

// The number a field of the screen holds; 0 when it holds none.
double valorCabecalho(IVisaoNfVarPed& Visao, const QString& Controle)
{
    return formatoBR::lerNumero(Visao.Texto(Controle)).value_or(0);
}

}  // namespace nfvarped_cabecalho

using namespace nfvarped_cabecalho;

// The view is obtained from the motor once, during construction, so Motor must already be able to
// supply it.
TCabecalhoNfVarPed::TCabecalhoNfVarPed(TMotorNfVarPed& Motor) : m_(Motor), v_(Motor.Visao()) {}

TCabecalhoNfVarPed::~TCabecalhoNfVarPed() = default;

void TCabecalhoNfVarPed::PCarregaListas()
{
    QList<QPair<QString, QString>> transportadoras;
    // Codes are trimmed because CodTransptChange selects an entry by the trimmed text of the code
    // field.
    for (const TTransportadoraListada& t : TTransptDao(TConexao::getInstancia()->GetConexao()).ListaPorNome())
        transportadoras.append({t.CodTranspt.trimmed(), t.Nome});
    v_.DefinirLista(QStringLiteral("MostraTransportadora"), transportadoras);
    // Only the codes listed for the logged branch can be chosen.
    v_.DefinirLista(QStringLiteral("MostraCNAE"),
                    TConsultasNfVarPed(conexaoNfVarPed()).CnaesDaFilial(sessaoAtual::codigoFilial()));
    PCarregaOperacoes();
}

void TCabecalhoNfVarPed::CodTransptChange()
{
    // Counterpart of MostraTransportadoraClick: the typed code selects the list entry, and a
    // choice in the list fills the code. No lookup or refusal happens here; that waits for
    // CodTransptExit2.
    v_.DefinirTexto(QStringLiteral("MostraTransportadora"), v_.Texto(QStringLiteral("CodTranspt")).trimmed());
}

void TCabecalhoNfVarPed::MostraTransportadoraClick()
{
    v_.DefinirTexto(QStringLiteral("CodTranspt"), v_.Texto(QStringLiteral("MostraTransportadora")));
}

void TCabecalhoNfVarPed::edtCodCNAEChange()
{
    const QString codigo = v_.Texto(QStringLiteral("edtCodCNAE")).trimmed();
    // The list is keyed by seven-character codes, so a partly typed code is completed before
    // selecting. An empty field clears the list and skips the padding.
    v_.DefinirTexto(QStringLiteral("MostraCNAE"), codigo.isEmpty() ? QString() : FStrZero(codigo, 7));
}

void TCabecalhoNfVarPed::MostraCNAEClick()
{
    v_.DefinirTexto(QStringLiteral("edtCodCNAE"), v_.Texto(QStringLiteral("MostraCNAE")));
}

// Checks run from the cheapest to the strictest: a disabled or empty field passes, then the code
// must exist, then the state registration may be required. Only a carrier that passes them all
// reaches transporte_.
bool TCabecalhoNfVarPed::CodTransptExit2()
{
    const QString campo = QStringLiteral("CodTranspt");
    if (!v_.Habilitado(campo) || v_.Texto(campo).trimmed().isEmpty())
        return true;
    const QString codigo = FStrZero(v_.Texto(campo).trimmed(), 4);
    // The completed code goes back to the screen before the lookup, so the field, the query and
    // transporte_ all hold the same text.
    v_.DefinirTexto(campo, codigo);
    const std::unique_ptr<TTranspt> transportadora =
        TTransptDao(TConexao::getInstancia()->GetConexao()).RetornaTransportadora(codigo);
    if (!transportadora)
        return recusaCampo(v_, campo, QStringLiteral("Código da transportadora não cadastrado."));
    // While the focus is on BtLocaliza the list is left as it is.
    if (v_.Focado() != QLatin1String("BtLocaliza"))
        v_.DefinirTexto(QStringLiteral("MostraTransportadora"), transportadora->GetNome());
    // Required only when CheckImprimir is "S". The carrier does exist, so the code stays in the
    // field and only the focus returns, unlike the refusal above, which clears it.
    if (v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S") &&
        transportadora->GetInscest().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Inscrição estadual deve ser informada no cadastro da transportadora."));
        v_.Focar(campo);
        return false;
    }
    // Created at the first accepted carrier and reused afterwards; a later carrier replaces the
    // code and leaves the object's other data in place.
    if (!transporte_)
        transporte_ = std::make_shared<TTranspnf>();
    transporte_->SetCodtransp(codigo);
    return true;
}

bool TCabecalhoNfVarPed::FValidaDataSaida()
{
    const QString campo = QStringLiteral("DataSaida");
    if (!v_.Habilitado(campo) || soMascara(v_.Texto(campo)))
        return true;
    QString texto = v_.Texto(campo);
    // Works on a local copy of the text, which is written back to the screen whether or not the
    // date is accepted.
    const bool valida = FValidaData(texto, true, QStringLiteral("Data de saída"), false);
    v_.DefinirTexto(campo, texto);
    if (!valida) {
        v_.Focar(campo);
        return false;
    }
    const QDate movimento = formatoBR::lerData(ValoresLogin().DataMovimento);
    // Equality passes: with a movement date of 10/05, an exit on 10/05 is accepted and one on
    // 09/05 is refused. When the session has no valid movement date, the comparison is skipped.
    if (movimento.isValid() && formatoBR::lerData(texto) < movimento)
        return recusaCampo(v_, campo, QStringLiteral("Data de saída não pode ser menor que a data de movimento."));
    return true;
}

bool TCabecalhoNfVarPed::FValidaHoraSaida()
{
    const QString campo = QStringLiteral("HoraSaida");
    const QString texto = v_.Texto(campo);
    if (texto.isEmpty())
        return true;
    // A disabled field must not carry an hour into the invoice, so leftover text is erased and the
    // check passes.
    if (!v_.Habilitado(campo)) {
        v_.DefinirTexto(campo, QString());
        return true;
    }
    // An enabled field with only its mask takes the current time instead of being refused. Text
    // with digits must parse as HH:mm, so "25:10" is rejected.
    if (soMascara(texto)) {
        v_.DefinirTexto(campo, relogio::agora().time().toString(QStringLiteral("HH:mm")));
    } else if (!QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm")).isValid()) {
        return recusaCampo(v_, campo, QStringLiteral("Hora inválida."));
    }
    // Reached only with an accepted hour. Both conditions are tested so that the focus goes to the
    // button only when it is enabled and shown.
    if (v_.Habilitado(QStringLiteral("BtFatura")) && v_.Visivel(QStringLiteral("BtFatura")))
        v_.Focar(QStringLiteral("BtFatura"));
    return true;
}

bool TCabecalhoNfVarPed::FValidaCNAE()
{
    const QString campo = QStringLiteral("edtCodCNAE");
    if (!v_.Habilitado(campo) || v_.Texto(campo).trimmed().isEmpty())
        return true;
    const QString codigo = FStrZero(v_.Texto(campo).trimmed(), 7);
    v_.DefinirTexto(campo, codigo);
    // Searches by the logged branch, the same one whose codes fill the list in PCarregaListas, so
    // a code belonging only to another branch is refused.
    if (!TCnaeporfilialDao(TConexao::getInstancia()->GetConexao()).Existe(sessaoAtual::codigoFilial(), codigo))
        return recusaCampo(v_, campo, QStringLiteral("Código CNAE não cadastrado!"));
    v_.DefinirTexto(QStringLiteral("MostraCNAE"), codigo);
    return true;
}

void TCabecalhoNfVarPed::DescontoPercChange()
{
    // Totals are refreshed first because TotalSelecionados is the base of the calculation, and
    // again at the end so that they take in the new discount.
    m_.Selecao().FTotalizaSelecionados();
    if (m_.TotalSelecionados() <= 0.001) {
        v_.DefinirTexto(QStringLiteral("DescontoPerc"), formatoBR::numero(0, 2));
        v_.DefinirTexto(QStringLiteral("DescontoVlr"), formatoBR::numero(0, 2));
    } else if (v_.Focado() == QLatin1String("DescontoPerc")) {
        v_.DefinirTexto(
            QStringLiteral("DescontoVlr"),
            formatoBR::numero(TFuncoes::CalcularPercentual(m_.TotalSelecionados(),
                                                           valorCabecalho(v_, QStringLiteral("DescontoPerc"))),
                              2, false));
    }
    m_.Selecao().FTotalizaSelecionados();
}

void TCabecalhoNfVarPed::DescontoVlrChange()
{
    m_.Selecao().FTotalizaSelecionados();
    // With nothing to discount both fields go back to zero; this also keeps the division below
    // away from a zero total.
    if (m_.TotalSelecionados() <= 0.001) {
        v_.DefinirTexto(QStringLiteral("DescontoPerc"), formatoBR::numero(0, 2));
        v_.DefinirTexto(QStringLiteral("DescontoVlr"), formatoBR::numero(0, 2));
    } else if (v_.Focado() == QLatin1String("DescontoVlr")) {
        // The inverse of DescontoPercChange: 20,00 over a total of 200,00 gives 20 * 100 / 200 =
        // 10,00 percent.
        v_.DefinirTexto(
            QStringLiteral("DescontoPerc"),
            formatoBR::numero(valorCabecalho(v_, QStringLiteral("DescontoVlr")) * 100 / m_.TotalSelecionados(), 2,
                              false));
    }
    m_.Selecao().FTotalizaSelecionados();
}

void TCabecalhoNfVarPed::DescontoKeyUp(const QString& Campo)
{
    // The percentage acts as the gate: at zero or below, no limit is checked, whatever the value
    // field holds.
    if (valorCabecalho(v_, QStringLiteral("DescontoPerc")) <= 0)
        return;
    m_.Selecao().FTotalizaSelecionados();
    // The net and the discounts the labels show, without reading them.
    const double venda = m_.LiquidoSelecionados() + m_.DescontosSelecionados();
    // The half-cent margin absorbs floating-point noise without letting equality through. For a
    // sale of 200,00 the limit is 199,995, so 199,99 passes and 200,00 is refused.
    if (valorCabecalho(v_, QStringLiteral("DescontoVlr")) < venda - 0.005)
        return;
    TMessageUtil::MostrarAlerta(QStringLiteral("Desconto não pode ser maior ou igual o valor da venda."));
    v_.DefinirTexto(QStringLiteral("DescontoPerc"), formatoBR::numero(0, 2));
    v_.DefinirTexto(QStringLiteral("DescontoVlr"), formatoBR::numero(0, 2));
    // Totals were computed with the refused discount, so they are redone after the fields are
    // zeroed. The focus then returns to the field named by the caller.
    m_.Selecao().FTotalizaSelecionados();
    v_.Focar(Campo);
}

void TCabecalhoNfVarPed::PHabilitaDescontos(bool Habilitar)
{
    // Labels and edits change together, and the other-expenses pair follows the same switch as the
    // discounts.
    for (const char* c :
         {"LbDesconto", "DescontoPerc", "LbDescontoVlr", "DescontoVlr", "LbOutrasDespesas", "OutrasDespesas"})
        v_.Habilitar(QString::fromLatin1(c), Habilitar);
}

void TCabecalhoNfVarPed::PTransportadoraDoCliente()
{
    const std::unique_ptr<TCliente> cliente =
        TClienteBO::getInstancia()->RetornaCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed());
    // A customer not found, or one without a carrier, leaves the carrier already on the screen
    // untouched.
    if (!cliente || cliente->GetCodtranspt().trimmed().isEmpty())
        return;
    const QString codigo = cliente->GetCodtranspt().trimmed();
    v_.DefinirTexto(QStringLiteral("CodTranspt"), codigo);
    const std::unique_ptr<TTranspt> transportadora =
        TTransptDao(TConexao::getInstancia()->GetConexao()).RetornaTransportadora(codigo);
    // A carrier code that is not registered stays in the field with an empty name beside it; no
    // message is shown here, since the refusal belongs to CodTransptExit2.
    v_.DefinirTexto(QStringLiteral("MostraTransportadora"), transportadora ? transportadora->GetNome() : QString());
}

void TCabecalhoNfVarPed::PMontaClienteNota()
{
    const QString codigo = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    // The invoice takes the customer's own row; none of its related
    // registers.
    std::unique_ptr<TCliente> cliente = TClienteDao(conexaoNfVarPed()).RetornaLinhaCliente(codigo);
    // A code without a row still yields an empty record, so clienteNota_ is never null after this
    // method.
    if (!cliente)
        cliente = std::make_unique<TCliente>();
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Applies only when the parameter is "S" and the code on the screen is the one configured in
    // parafat. The data held in clienteAvulso_ then replaces the identification and address
    // fields; whatever is not set here keeps the value of the customer's row. Only the record in
    // memory is changed.
    if (parafat && parafat->GetGeranfclienteav() == QLatin1String("S") && codigo == parafat->GetClienteav().trimmed()) {
        cliente->SetNome(clienteAvulso_.Nome);
        cliente->SetEndereco(clienteAvulso_.Endereco);
        cliente->SetBairro(clienteAvulso_.Bairro);
        cliente->SetCodcidade(clienteAvulso_.CodCidade);
        cliente->SetEstado(clienteAvulso_.Estado);
        cliente->SetFone(clienteAvulso_.Fone);
        cliente->SetCep(clienteAvulso_.Cep);
        cliente->SetCgccpf(clienteAvulso_.CgcCpf);
        cliente->SetInscest(clienteAvulso_.InscEst);
        cliente->SetPessoa_fj(clienteAvulso_.PessoaFJ);
    }
    // Handed over only when complete, so a failure in the lookups above leaves the previous
    // clienteNota_ in place.
    clienteNota_ = std::move(cliente);
}
