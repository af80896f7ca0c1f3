/*
 * Runs the fingerprint operations on a device and keeps the one reader that the screens share. A
 * capture reaches PCapturou, which calls OnCaptura first, then runs the step chosen by Operacao
 * and reports its text through OnMensagem. The steps work on Digitais, Situacao and Operacao:
 * enrolment fills the three templates one capture at a time, a check compares against them, and a
 * reading fills them for IdentificaUsuario. The leitorBiometrico functions create, hand out and
 * replace the reader and pass the database lookups to TDigitaisDao.
 */
#include "access/biometria/leitor_biometrico.h"

#include "access/biometria/digitais_dao.h"

#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "platform/dispositivo_biometrico.h"
#include "platform/dispositivo_biometrico_simulado.h"

#include <optional>

namespace {

const QString kPosicioneMais2 = QStringLiteral("Posicione o dedo mais 2 vezes.");
const QString kPosicioneMais1 = QStringLiteral("Posicione o dedo mais 1 vez.");
// TCadDigitais recognises the outcome by comparing this text, and those of kCapturaSucesso,
// kComparadasSucesso and kNaoConferem, with its own copies; a change here must be made there too.
const QString kNaoConfereAnterior = QStringLiteral("Digital não confere com digital anterior.");
const QString kCapturaSucesso = QStringLiteral("Captura realizada com sucesso.");
const QString kSemDigitaisConferencia = QStringLiteral("Não foi encontrado digitais para conferência.");
const QString kComparadasSucesso = QStringLiteral("Digitais comparadas com sucesso.");
const QString kAtualizarDigitais =
    QStringLiteral("Há a necessidade de atualizar as digitais. \rDeseja realizar este procedimento?");
const QString kPosicione3Vezes = QStringLiteral("Posicione o dedo 3 vezes.");
const QString kNaoConferem = QStringLiteral("Digitais não conferem.");
const QString kLeituraSucesso = QStringLiteral("Leitura biométrica feita com sucesso.");
// This text and the next two end in an open parenthesis that the steps close: cause X gives
// "...biométrica.(X).".
const QString kErroCaptura = QStringLiteral("Erro ao efetuar captura biométrica.(");
const QString kErroComparacao = QStringLiteral("Erro ao efetuar comparação biométrica.(");
const QString kErroLeitura = QStringLiteral("Erro ao efetuar leitura biométrica.(");
const QString kErroInicializar = QStringLiteral(
    "Erro ao inicializar leitor biométrico.\rVerifique se o mesmo possui seu respectivo driver instalado e se está "
    "conectado\rErro: ");

// A step of an operation that failed: its text, already in the form the
// screens show, and raised again once OnMensagem has been told.
struct FalhaOperacaoLeitor {
    QString texto;
};

// Returned by reference so that Cria and Define can fill or replace the pointer itself.
std::unique_ptr<TSenhaBiometrica>& leitorCompartilhado()
{
    static std::unique_ptr<TSenhaBiometrica> leitor;
    return leitor;
}

}  // namespace

TLeitorBiometrico::TLeitorBiometrico(std::unique_ptr<IDispositivoBiometrico> Dispositivo)
    : dispositivo_(std::move(Dispositivo))
{
    // Failures raised by PCapturou end here in a message box instead of travelling into the device
    // that fired the callback.
    dispositivo_->AoCapturar = [this] {
        try {
            PCapturou();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    };
}

TLeitorBiometrico::~TLeitorBiometrico()
{
    // The callback holds this, so it is taken off before the reader's members go; the device is
    // destroyed only after this body has run.
    dispositivo_->AoCapturar = nullptr;
}

int TLeitorBiometrico::IdDispositivo()
{
    // A closed device and a failing driver both give -1, so the caller can show the value without
    // handling exceptions.
    try {
        return Disponivel() ? dispositivo_->IdDispositivo() : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

int TLeitorBiometrico::NumeroDispositivo()
{
    try {
        return Disponivel() ? dispositivo_->NumeroDispositivos() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

QString TLeitorBiometrico::RetornaVersao()
{
    try {
        return Disponivel() ? dispositivo_->NumeroSerie() : QString();
    } catch (const std::exception&) {
        return {};
    }
}

bool TLeitorBiometrico::Disponivel()
{
    try {
        return dispositivo_->Aberto();
    } catch (const std::exception&) {
        return false;
    }
}

bool TLeitorBiometrico::AtivaLeitor()
{
    return dispositivo_->Abre();
}

bool TLeitorBiometrico::DesativaLeitor()
{
    dispositivo_->Fecha();
    return true;
}

QString TLeitorBiometrico::RetornaTemplate()
{
    try {
        return dispositivo_->TemplateCapturado();
    } catch (const std::exception&) {
        return {};
    }
}

QString TLeitorBiometrico::Captura()
{
    // Unlike in RetornaTemplate, a driver error passes through here, so that each step can wrap it
    // in its own text.
    return dispositivo_->TemplateCapturado();
}

void TLeitorBiometrico::PCapturou()
{
    if (!Disponivel())
        return;
    // The handlers are called through copies: a screen may replace them, or
    // close, from inside them.
    if (const TEventoCaptura aoCapturar = OnCaptura) {
        try {
            aoCapturar(this);
        } catch (const ECapturaInterrompida&) {
            // An interrupted capture runs no operation and sends no message, and Situacao is left
            // as it was.
            return;
        }
    }

    // Cleared before the operation, so that afterwards Situacao speaks of this capture alone; a
    // half-finished enrolment therefore reads SituacaoNenhuma.
    Situacao = SituacaoNenhuma;
    QString mensagem;
    std::optional<FalhaOperacaoLeitor> falha;
    try {
        switch (Operacao) {
        case OperacaoCadastro:
            mensagem = PassoCadastro();
            break;
        case OperacaoConferencia:
            mensagem = Conferencia();
            break;
        case OperacaoLeitura:
            mensagem = Leitura();
            break;
        default:
            break;
        }
    } catch (const FalhaOperacaoLeitor& f) {
        Situacao = SituacaoFalha;
        mensagem = f.texto;
        falha = f;
    }
    if (const TEventoMensagem aviso = OnMensagem)
        aviso(this, mensagem);
    if (falha)
        throw Exception(falha->texto);
}

QString TLeitorBiometrico::PassoCadastro()
{
    try {
        // The slots fill from Digital3 down to Digital1, and the first empty one tells which step
        // is due. Capture A goes to Digital3; B must match A to go to Digital2; C must match B to
        // go to Digital1. A mismatch stores nothing, so the same step waits for the next finger.
        if (Digitais.Digital3.isEmpty()) {
            Digitais.Digital3 = Captura();
            return kPosicioneMais2;
        }
        if (Digitais.Digital2.isEmpty()) {
            const QString capturado = Captura();
            if (!dispositivo_->Compara(Digitais.Digital3, capturado)) {
                Situacao = SituacaoFalha;
                return kNaoConfereAnterior;
            }
            Digitais.Digital2 = capturado;
            return kPosicioneMais1;
        }
        if (Digitais.Digital1.isEmpty()) {
            const QString capturado = Captura();
            if (!dispositivo_->Compara(Digitais.Digital2, capturado)) {
                Situacao = SituacaoFalha;
                return kNaoConfereAnterior;
            }
            Digitais.Digital1 = capturado;
            Situacao = SituacaoSucesso;
            // From here on a further finger tests the new templates instead of enrolling again.
            Operacao = OperacaoConferencia;
            return kCapturaSucesso;
        }
        // All three were full already: this capture is not used, and the next one is checked
        // against them.
        Operacao = OperacaoConferencia;
        return {};
    } catch (const std::exception& e) {
        throw FalhaOperacaoLeitor{kErroCaptura + MensagemDe(e) + QStringLiteral(").")};
    }
}

QString TLeitorBiometrico::Conferencia()
{
    if (!AlgumaDigital(Digitais)) {
        Situacao = SituacaoFalha;
        return kSemDigitaisConferencia;
    }
    bool confere = false;
    try {
        const QString capturado = Captura();
        confere = dispositivo_->Compara(Digitais.Digital1, capturado) ||
                  dispositivo_->Compara(Digitais.Digital2, capturado) ||
                  dispositivo_->Compara(Digitais.Digital3, capturado);
    } catch (const std::exception& e) {
        throw FalhaOperacaoLeitor{kErroComparacao + MensagemDe(e) + QStringLiteral(").")};
    }
    if (confere) {
        Situacao = SituacaoSucesso;
        return kComparadasSucesso;
    }
    Situacao = SituacaoFalha;
    // Accepting starts a new enrolment at the next finger, and Situacao stays SituacaoFalha until
    // then. Refusing leaves the stored templates and the pending check as they were.
    if (TMessageUtil::Perguntar(kAtualizarDigitais)) {
        LimpaDigitais();
        DefineOperacao(OperacaoCadastro);
        return kPosicione3Vezes;
    }
    return kNaoConferem;
}

QString TLeitorBiometrico::Leitura()
{
    try {
        const QString capturado = Captura();
        // The capture goes into all three slots because IdentificaUsuario compares slot with slot:
        // this way one finger is tried against each of a candidate's templates.
        Digitais = TDigitais{capturado, capturado, capturado};
    } catch (const std::exception& e) {
        throw FalhaOperacaoLeitor{kErroLeitura + MensagemDe(e) + QStringLiteral(").")};
    }
    Situacao = SituacaoSucesso;
    return kLeituraSucesso;
}

std::unique_ptr<TUsuarioBiometrico> TLeitorBiometrico::IdentificaUsuario(const TColecaoUsuarioBiometrico& Candidatos)
{
    // Whatever the outcome, the capture is not kept for a later identification.
    struct LimpaAoSair {
        TSenhaBiometrica& leitor;
        ~LimpaAoSair() { leitor.LimpaDigitais(); }
    } limpa{*this};

    if (!AlgumaDigital(Digitais))
        return nullptr;
    // The first candidate with one matching slot wins, so the list's order settles a tie. The
    // result is a copy and may outlive Candidatos.
    for (int i = 0; i < Candidatos.Count(); ++i) {
        const TUsuarioBiometrico* candidato = Candidatos.Items(i);
        const TDigitais& dele = candidato->Digitais;
        if (dispositivo_->Compara(dele.Digital1, Digitais.Digital1) ||
            dispositivo_->Compara(dele.Digital2, Digitais.Digital2) ||
            dispositivo_->Compara(dele.Digital3, Digitais.Digital3))
            return std::make_unique<TUsuarioBiometrico>(*candidato);
    }
    return nullptr;
}

namespace leitorBiometrico {

TSenhaBiometrica* Atual()
{
    return leitorCompartilhado().get();
}

TSenhaBiometrica* Cria(const QString& Modelo)
{
    // An existing reader is returned whatever Modelo says; a changed model takes effect only after
    // Define has removed it.
    if (leitorCompartilhado())
        return leitorCompartilhado().get();
    // " 1 " counts as "1", but "01" gives no reader.
    const QString modelo = Modelo.trimmed();
    if (modelo != QLatin1String("0") && modelo != QLatin1String("1"))
        return nullptr;
    // The simulated device is the one driver this workstation can have; a
    // driver that cannot be set up raises kErroInicializar.
    if (instalacao::LeitorBiometrico().compare(QLatin1String("SIMULADO"), Qt::CaseInsensitive) != 0)
        return nullptr;
    const QString arquivo = instalacao::ArquivoLeitorSimulado();
    // Raised before anything is stored, so a later call can try again.
    if (arquivo.isEmpty())
        throw Exception(kErroInicializar + QStringLiteral("Arquivo do leitor simulado não configurado."));
    leitorCompartilhado() =
        std::make_unique<TLeitorBiometrico>(std::make_unique<TDispositivoBiometricoSimulado>(arquivo));
    return leitorCompartilhado().get();
}

QString ModeloConfigurado(TSQLConnection* Conexao)
{
    try {
        const auto parametros = TParametrosBO::NovaInstancia(Conexao);
        // The column is asked for before the row is read, since the database may lack it. The
        // empty text returned makes Cria give no reader, unless one already exists.
        if (!parametros->ParacadTemColuna(QStringLiteral("MODELOLEITORDIGITAL")))
            return {};
        const auto paracad = parametros->BuscaParacad();
        return paracad ? paracad->GetModeloleitordigital().trimmed() : QString();
    } catch (const std::exception&) {
        return {};
    }
}

void Define(std::unique_ptr<TSenhaBiometrica> Leitor)
{
    // The former reader is destroyed here, so pointers taken earlier from Atual or Cria must not
    // be used afterwards.
    leitorCompartilhado() = std::move(Leitor);
}

std::unique_ptr<TColecaoUsuarioBiometrico> UsuariosComDigitais(TCustomConnection* Conexao, const QString& Exceto,
                                                               bool SomenteGerentes)
{
    return TDigitaisDao(Conexao).UsuariosComDigitais(Exceto, SomenteGerentes);
}

std::unique_ptr<TColecaoUsuarioBiometrico> ClientesComDigitais(TCustomConnection* Conexao, bool PorNome)
{
    return TDigitaisDao(Conexao).ClientesComDigitais(PorNome ? TDigitaisDao::OrdemClientes::Nome
                                                             : TDigitaisDao::OrdemClientes::Codigo);
}

std::optional<QByteArray> FotoCliente(TCustomConnection* Conexao, const QString& CodCliente)
{
    return TDigitaisDao(Conexao).FotoCliente(CodCliente);
}

}  // namespace leitorBiometrico
