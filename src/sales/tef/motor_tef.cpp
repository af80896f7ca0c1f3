#include "sales/tef/motor_tef.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "rotinas/impressao/configura_impressao.h"
#include "sales/tef/tef.h"
#include "sales/tef/tef_dedicado.h"
#include "sales/tef/tef_discado.h"

#include <QDate>

#include <cmath>
#include <exception>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

TConfiguracaoTef PLeConfiguracaoTef()
{
    const TIniFile ini(plataforma::pastaPrograma() + u"MovantaECF.Ini"_s);
    const auto sim = [&ini](const QString& Chave) { return ini.ReadString(u"TEF"_s, Chave, u"N"_s) == u"S"_s; };
    TConfiguracaoTef c;
    c.TipoTef = ini.ReadInteger(u"TEF"_s, u"TIPOTEF"_s, 0);
    c.UsaGerencDial = sim(u"USAGERENCDIAL"_s);
    c.UsaGerencDisc = sim(u"USAGERENCDISC"_s);
    c.HiperTef = sim(u"HIPERTEF"_s);
    return c;
}

TMotorTef::TMotorTef(IVisaoTef& Visao, TSQLConnection* Conexao, TColCartoes& Cartoes, const QString& Cupom,
                     double Valor)
    : v_(Visao), conexao_(Conexao), consultas_(Conexao), cartoes_(Cartoes), cupom_(Cupom), Restante_(Valor)
{
}

TMotorTef::~TMotorTef() = default;

std::unique_ptr<TTef> TMotorTef::CriaDriverPadrao(int TipoTef)
{
    if (TipoTef == 1)
        return std::make_unique<TTefDiscado>();
    if (TipoTef == 2)
        return std::make_unique<TTefDedicado>();
    return nullptr;
}

TConsultasTef::TFiltro TMotorTef::filtro() const
{
    return {config_.TipoTef == 2, config_.UsaGerencDial, config_.UsaGerencDisc, config_.HiperTef};
}

void TMotorTef::Iniciar()
{
    v_.DefinirValor(u"EdtValor"_s, Restante_);
    config_ = PLeConfiguracaoTef();
    v_.PreencherAdministradoras(consultas_.Administradoras(filtro()));
    v_.DefinirTexto(u"EdtData"_s, QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    v_.Mostrar(u"MsgTef"_s, false);
}

bool TMotorTef::FValidaAdministradora()
{
    const QString codigo = v_.Texto(u"EdtCodAdministradora"_s).trimmed();
    if (codigo.isEmpty()) {
        v_.AbrirAdministradoras();
        return false;
    }
    atual_ = consultas_.Administradora(codigo, filtro());
    if (!atual_) {
        TMessageUtil::MostrarAlerta(u"Codigo não encontrado!"_s);
        v_.Focar(u"EdtCodAdministradora"_s);
        return false;
    }
    v_.DefinirTexto(u"EdtCodAdministradora"_s, atual_->Codigo);
    return true;
}

bool TMotorTef::FValidaValor()
{
    const double valor = v_.Valor(u"EdtValor"_s);
    if (valor > 0) {
        if (FTruncaDecimais(2, Restante_) >= FTruncaDecimais(2, valor))
            return true;
        TMessageUtil::MostrarInformacao(u"O valor do cartão não pode ser maior que o valor a pagar!"_s);
        v_.DefinirValor(u"EdtValor"_s, Restante_);
        return false;
    }
    TMessageUtil::MostrarInformacao(u"O valor do cartão tem que ser maior que zero !"_s);
    v_.DefinirValor(u"EdtValor"_s, 0);
    return false;
}

void TMotorTef::habilitaEntrada(bool Sim)
{
    for (const QString& c : {u"btOk"_s, u"btCanc"_s, u"EdtCodAdministradora"_s, u"CbAdministradora"_s, u"EdtValor"_s})
        v_.Habilitar(c, Sim);
}

void TMotorTef::btOkClick()
{
    if (!FValidaAdministradora() || !FValidaValor())
        return;
    // Only the two managers have a driver: any other kind is refused before
    // anything is sent.
    std::unique_ptr<TTef> tef = (config_.TipoTef == 1 || config_.TipoTef == 2) ? CriaDriver(config_.TipoTef) : nullptr;
    if (!tef) {
        TMessageUtil::MostrarInformacao(
            u"O TEF não está configurado neste computador: o tipo de TEF deve ser 1 ou 2."_s);
        return;
    }
    const int bandeira = atual_->Bandeira;
    if (!tef->FGerenciadorAtivo(bandeira))
        return;
    habilitaEntrada(false);
    const double valor = v_.Valor(u"EdtValor"_s);
    const QString identificacao = consultas_.ProximaIdentificacao();
    if (tef->FRealizaTransacao(bandeira, identificacao, cupom_, valor)) {
        bool anexada = false;
        bool descontada = false;
        try {
            v_.DefinirTexto(u"MsgTef"_s, tef->MensagemOperador);
            v_.Mostrar(u"MsgTef"_s, true);
            TCartao c = *atual_;
            c.Rede = tef->NomeRede;
            c.Finalizacao = tef->Finalizacao;
            c.Documento = tef->NumeroDocumento;
            c.Hora = tef->HoraTransacao;
            c.Identificacao = identificacao;
            c.CodigoAutorizacao = tef->CodigoAutorizacao;
            c.Data = tef->DataTransacao.toString(u"dd/MM/yyyy"_s);
            c.Valor = valor;
            c.Codigo = v_.Texto(u"EdtCodAdministradora"_s).trimmed();
            c.Nome = v_.Texto(u"CbAdministradora"_s);
            Restante_ -= c.Valor;
            descontada = true;
            tef->FRetornaDocumento(c.NumeroComprovante);
            c.Comprovante = tef->Comprovante;
            c.Cupom = cartoes_.Count() > 0 ? QString::number(cartoes_.Count()) + cupom_ : cupom_;
            *cartoes_.Add() = c;
            anexada = true;
            v_.DefinirTexto(u"EdtRede"_s, c.Rede);
            v_.DefinirTexto(u"EdtDocumento"_s, c.Documento);
            v_.DefinirTexto(u"EdtHora"_s, c.Hora);
            v_.DefinirTexto(u"EdtData"_s, c.Data);
            v_.DefinirTexto(u"EdtFinalizacao"_s, c.Finalizacao);
            // A confirmation the manager did not take leaves the card
            // uncharged: it is undone like any other failure.
            if (!tef->FConfirmaTransacao(bandeira))
                throw std::runtime_error("A confirmação da transação não foi aceita pelo gerenciador.");
            PImprimeComprovante(c.Comprovante);
        } catch (const std::exception& e) {
            v_.ProcessarEventos();
            TMessageUtil::MostrarInformacao(
                u"Não foi possível fazer a transação do TEF.\rO Sistema irá cancelar esta operação.\rMotivo: "_s
                + QString::fromUtf8(e.what()));
            tef->FNaoConfirmaTransacao(bandeira);
            // The card is not charged: its line goes and its amount is owed
            // again.
            if (anexada)
                cartoes_.RemoveUltimo();
            if (descontada)
                Restante_ += valor;
            v_.DefinirValor(u"EdtValor"_s, 0);
        }
    }
    PProximoCartao(*tef);
}

void TMotorTef::PProximoCartao(const TTef& Driver)
{
    if (std::round(Restante_ * 100) > 0) {
        while (Driver.MensagemAberta())
            v_.ProcessarEventos();
        habilitaEntrada(true);
        for (const QString& c :
             {u"EdtCodAdministradora"_s, u"EdtRede"_s, u"EdtDocumento"_s, u"EdtHora"_s, u"EdtFinalizacao"_s})
            v_.DefinirTexto(c, QString());
        v_.Mostrar(u"MsgTef"_s, false);
        v_.Focar(u"EdtCodAdministradora"_s);
        v_.DefinirValor(u"EdtValor"_s, Restante_);
        return;
    }
    v_.Fechar();
}

void TMotorTef::PImprimeComprovante(const QStringList& Linhas)
{
    TPrintFast motor;
    motor.Preview = true;
    TMotorImpressaoPrintFast adaptador(motor);
    if (!FConfiguraImpressaoSimples(adaptador, u"FrmTEF"_s, conexao_) || !motor.IniciaImpressao())
        return;
    for (const QString& linha : Linhas)
        motor.ImprimeTexto(QString(), linha, 0, true);
    motor.FinalizaImpressao();
}

void TMotorTef::btCancClick()
{
    v_.Fechar();
}
