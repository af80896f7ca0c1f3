#include "sales/closing/troca_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "sales/closing/consultas_troca_pdv_enc.h"
#include "sales/closing/dialogo_troca_pdv_venda.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/motor_troca_pdv_venda.h"
#include "sales/closing/visao_pdv_enc.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The closing screen's boxes the exchange screen reads and writes.
class TFechamentoDaTroca : public IFechamentoTroca {
public:
    explicit TFechamentoDaTroca(TMotorPDVEnc& Motor) : m_(Motor) {}
    double TotalVenda() override { return ler(u"TotalVenda"_s); }
    double ValorPago() override { return ler(u"ValorPago"_s); }
    double Desconto() override { return ler(u"Desconto"_s); }
    void DefinirDesconto(double Valor) override { m_.DefinirValor(u"Desconto"_s, Valor); }
    double CreditoUtilizado() override { return m_.Estado().CreditoUtilizado; }
    void ZerarValorDinheiro() override { m_.Estado().ValorDinheiro = 0; }
    void PValorTroco() override { m_.PValorTroco(); }

private:
    double ler(const QString& Controle) { return m_.Valor(Controle); }
    TMotorPDVEnc& m_;
};

}  // namespace

TTrocaPDVEnc::TTrocaPDVEnc(TMotorPDVEnc& Motor)
    : m_(Motor), fechamento_(std::make_unique<TFechamentoDaTroca>(Motor))
{
    ligarConferencia();
}

void TTrocaPDVEnc::ligarConferencia()
{
    m_.Lancamento().DefinirConfereTroca([this](const QString& CodPedido, const QString& CodCliente) {
        ordemTroca_ = CodPedido;
        clienteTroca_ = CodCliente;
        PConfereMvGeralTroca();
    });
}

TTrocaPDVEnc::~TTrocaPDVEnc()
{
    m_.Lancamento().DefinirConfereTroca({});
}

double TTrocaPDVEnc::valor(const QString& Controle) const
{
    return m_.Valor(Controle);
}

void TTrocaPDVEnc::BtTrocaClick()
{
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (!parafat || parafat->GetTpoptroca().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não foi cadastrado um tipo de operação para troca.\rVerifique a sua "
                                    "configuração."_s,
                                    nullptr, u"Alerta"_s);
        return;
    }
    Registro<IDialogoTrocaPdvVenda>::exigido().Executar(m_.Lancamento(), fechamento_.get());
    // The exchange screen may have changed the discount.
    m_.PValorTroco();
}

void TTrocaPDVEnc::PConfereMvGeralTroca()
{
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (!parafat || parafat->GetChecagrvestpdv().trimmed() != u"S"_s)
        return;
    // Every product of the exchange order under its own code, entered with
    // the movement of goods handed back under the order's customer (its
    // lines may carry the exchange's "00000000").
    TConsultasTrocaPDVEnc consultas(m_.Conexao());
    for (const TItemOrdemTroca& item : consultas.ItensOrdem(sessaoAtual::codigoFilial(), u"55"_s, ordemTroca_))
        PVerificaGravacaoMvGeral(m_.Conexao(), item.CodEmpresa, u"C"_s, clienteTroca_, item.CodProd, u"09"_s,
                                 item.CodPedido, item.Quantidade, false);
}

bool TTrocaPDVEnc::PerguntasAntesDaGravacao()
{
    // The closing about to record is the one the counter order calls back.
    ligarConferencia();
    gerarCredito_ = false;
    const QString cliente = m_.VisaoLanca().Texto(u"CodCliente"_s).trimmed();
    if (cliente.isEmpty() || cliente == u"00000000"_s)
        return true;
    if (std::round(valor(u"Troco"_s) * 1000) == 0)
        return true;
    if (m_.Lancamento().Troca().Flag != 1 || !(valor(u"Desconto"_s) > valor(u"TotalGeral"_s)))
        return true;
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    const QString regra = paratlm ? paratlm->GetTrocotrocageracredito().trimmed() : QString();
    if (regra == u"S"_s)
        gerarCredito_ = true;
    else if (regra == u"X"_s &&
             TMessageUtil::Perguntar(u"O valor da troca é maior do que o valor da venda.\rDeseja gerar crédito "
                                     "para o cliente?"_s,
                                     u"Confirmação. "_s))
        gerarCredito_ = true;
    return true;
}

void TTrocaPDVEnc::Limpar(bool DevolverDesconto)
{
    gerarCredito_ = false;
    TMotorLancamento& lanca = m_.Lancamento();
    TRegistroTroca& troca = lanca.Troca();
    if (troca.Flag != 1)
        return;
    const QString modo = lanca.Opcao();
    if (modo == u"I"_s || (modo == u"A"_s && !lanca.CodPedidoTroca().trimmed().isEmpty())) {
        troca.Flag = 0;
        return;
    }
    if (!DevolverDesconto)
        return;
    // An order without an exchange order of its own being altered keeps the
    // exchange: its value goes back into the discount.
    const double desconto = valor(u"Desconto"_s) + troca.Valor;
    fechamento_->DefinirDesconto(desconto);
    const double divisor = formatoBR::lerNumero(m_.VisaoLanca().Texto(u"TotalPedido"_s)).value_or(0) + desconto;
    troca.Percentual = divisor == 0 ? 0 : troca.Valor * 100 / divisor;
}
