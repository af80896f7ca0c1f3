#include "sales/closing/motor_pdv_enc.h"

#include "core/funcoes/registro.h"
#include "sales/closing/checagens_pdv_enc.h"
#include "sales/closing/cheques_pdv_enc.h"
#include "sales/closing/contas_receber_pdv_enc.h"
#include "sales/closing/convenios_pdv_enc.h"
#include "sales/closing/credito_pdv_enc.h"
#include "sales/closing/deposito_pdv_enc.h"
#include "sales/closing/documentos_pdv_enc.h"
#include "sales/closing/financiamento_pdv_enc.h"
#include "sales/closing/gravacao_pdv_enc.h"
#include "sales/closing/liberacoes_pdv_enc.h"
#include "sales/closing/proposta_pdv_enc.h"
#include "sales/closing/troca_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

TMotorPDVEnc::TMotorPDVEnc(IVisaoPDVEnc& Visao, TMotorLancamento& Lancamento)
    : v_(Visao),
      lanca_(Lancamento),
      checagens_(std::make_unique<TChecagensPDVEnc>(*this)),
      cheques_(std::make_unique<TChequesPDVEnc>(*this)),
      receber_(std::make_unique<TContasReceberPDVEnc>(*this)),
      convenios_(std::make_unique<TConveniosPDVEnc>(*this)),
      credito_(std::make_unique<TCreditoPDVEnc>(*this)),
      deposito_(std::make_unique<TDepositoPDVEnc>(*this)),
      documentos_(std::make_unique<TDocumentosPDVEnc>(*this)),
      financiamento_(std::make_unique<TFinanciamentoPDVEnc>(*this)),
      gravacao_(std::make_unique<TGravacaoPDVEnc>(*this)),
      liberacoes_(std::make_unique<TLiberacoesPDVEnc>(*this)),
      proposta_(std::make_unique<TPropostaPDVEnc>(*this)),
      troca_(std::make_unique<TTrocaPDVEnc>(*this))
{
}

TMotorPDVEnc::~TMotorPDVEnc() = default;

void TMotorPDVEnc::DesabilitarBotoes(const QStringList& /*Botoes*/)
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::Receber(const TEntrega& /*Dados*/)
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::Mostrar()
{
    registroDetalhe::naoImplementada();
}

bool TMotorPDVEnc::Aberto() const
{
    registroDetalhe::naoImplementada();
}

QString TMotorPDVEnc::DataEntrega() const
{
    registroDetalhe::naoImplementada();
}

QString TMotorPDVEnc::HoraEntrega() const
{
    registroDetalhe::naoImplementada();
}

QString TMotorPDVEnc::CodClienteCh() const
{
    registroDetalhe::naoImplementada();
}

bool TMotorPDVEnc::EntradaCobreVenda() const
{
    registroDetalhe::naoImplementada();
}

bool TMotorPDVEnc::ObservacaoVisivel() const
{
    registroDetalhe::naoImplementada();
}

QString TMotorPDVEnc::Observacao() const
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::DefinirRotuloPedido(const QString& /*Texto*/)
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::DefinirLiberacaoLimite(bool /*Liberado*/)
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::FormCreate()
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::FormActivate()
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::FormClose()
{
    registroDetalhe::naoImplementada();
}

TMotorPDVEnc::TAcaoTecla TMotorPDVEnc::FormKeyDown(int /*Tecla*/)
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::FormKeyUp()
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::EntradaKeyDown(int /*Tecla*/)
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::EntradaKeyUp(int /*Tecla*/)
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::EntradaExit()
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::PValorTroco()
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::ValorPagoChange()
{
    registroDetalhe::naoImplementada();
}

bool TMotorPDVEnc::AcrescimoExit2()
{
    registroDetalhe::naoImplementada();
}

bool TMotorPDVEnc::DataEntregaExit2()
{
    registroDetalhe::naoImplementada();
}

bool TMotorPDVEnc::HoraEntregaExit2()
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::BtLimparClick()
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::BtOkEncerraClick()
{
    registroDetalhe::naoImplementada();
}

double TMotorPDVEnc::Valor(const QString& /*Controle*/) const
{
    registroDetalhe::naoImplementada();
}

void TMotorPDVEnc::DefinirValor(const QString& /*Controle*/, double /*Valor*/)
{
    registroDetalhe::naoImplementada();
}

QString TMotorPDVEnc::TextoLanca(const QString& /*Controle*/) const
{
    registroDetalhe::naoImplementada();
}

QString TMotorPDVEnc::DocumentoOrigem() const
{
    registroDetalhe::naoImplementada();
}

