#include "shell/atualizacao/cliente_atualizacao.h"

#include "shell/inicio/versoescab_dao.h"

#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/instalacao/info_maquina.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/sessao/valores_login.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "shell/inicio/troca_executavel.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace {

const QString kFalhaConexao = QStringLiteral(
    "Falha ao tentar conectar com o servidor de versões local. Verifique se \r"
    "o caminho das versões e o atualizador automático estão configurados.   ");

QString nomeComputador()
{
    return TInfoMaquina::get()->NomeComputador().left(15);
}

QString textoErro(int codigo)
{
    switch (codigo) {
    case 1:
        return QStringLiteral("[ERRO 1] Erro nas configurações do atualizador.\rVerifique o módulo Atualizador do Servidor.");
    case 2:
        return QStringLiteral("[ERRO 2] Erro ao tentar realizar download de novas versões.\r"
                              "Favor entrar em contato com a Central de Suporte");
    case 3:
        return QStringLiteral("[ERRO 3] Erro ao tentar realizar backup do banco de dados.\r"
                              "Favor entrar em contato com a Central de Suporte.");
    case 4:
        return QStringLiteral("[ERRO 4] Erro ao tentar realizar atualização de base de dados.\r"
                              "Favor entrar em contato com a Central de Suporte.");
    case 5:
        return QStringLiteral("[ERRO 5] Erro ao tentar atualizar módulos no servidor.\r"
                              " Favor entrar em contato com a Central de Suporte.");
    case 6:
        return QStringLiteral("[ERRO 6] Erro ao tentar renomear banco para atualização!\r"
                              "Verifique se o banco de dados não está em uso por outro processo.");
    case 7:
        return QStringLiteral("[ERRO 7] Erro ao tentar renomear banco para o nome original.");
    case 8:
        return QStringLiteral("[ERRO 8] Erro ao tentar conectar no banco de dados das versões.");
    case 9:
        return QStringLiteral("O download das novas versões foi concluído, porém existem conexões ativas no banco de "
                              "dados.\rFeche todos os módulos do sistema abertos e reinicie o processo de atualização.");
    default:
        return {};
    }
}

}  // namespace

TClienteAtualizacao::TClienteAtualizacao(QObject* parent)
    : QObject(parent),
      TempoResposta(instalacao::TempoEsperaAtualizador() * 1000),
      TempoAtualizacao(instalacao::TempoEsperaAtualizacao() * 1000),
      socket_(new QTcpSocket(this)),
      porta_(instalacao::PortaAtualizador())
{
    connect(socket_, &QTcpSocket::connected, this, [this] { Conectado = true; });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this] { ErroConexao = true; });
    connect(socket_, &QTcpSocket::readyRead, this, [this] { TratarRecebido(socket_->readAll()); });
    connect(socket_, &QTcpSocket::disconnected, this, &TClienteAtualizacao::aoDesconectar);
}

TClienteAtualizacao::~TClienteAtualizacao()
{
    socket_->abort();
}

bool TClienteAtualizacao::esperar(const std::function<bool()>& pronto, int tempoMs)
{
    QElapsedTimer relogioEspera;
    relogioEspera.start();
    while (!pronto()) {
        const qint64 resta = tempoMs - relogioEspera.elapsed();
        if (resta <= 0)
            return false;
        QEventLoop laco;
        QTimer::singleShot(int(qMin<qint64>(resta, 50)), &laco, &QEventLoop::quit);
        laco.exec();
    }
    return true;
}

bool TClienteAtualizacao::enviar(const QString& Texto)
{
    if (socket_->state() != QAbstractSocket::ConnectedState)
        return false;
    const QByteArray dados = plataforma::win1252::codificarComPerda(Texto + QLatin1Char(':') + nomeComputador());
    if (socket_->write(dados) != dados.size())
        return false;
    socket_->flush();
    return true;
}

bool TClienteAtualizacao::ExecutarVerificacao()
{
    try {
        if (!FConectaServidor())
            return false;
        PBuscaAtualizacoes();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TClienteAtualizacao::FConectaServidor()
{
    try {
        TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
        if (!TFuncoesBD::ExisteCampo(conexao, QStringLiteral("VERSOESCAB"), QStringLiteral("USAATUALIZADORONLINE")))
            return false;
        QString usa;
        QString servidor;
        if (!TVersoescabDao::AtualizadorOnline(conexao, usa, servidor))
            return false;
        if (usa != QLatin1String("S"))
            return false;
        host_ = instalacao::ServidorAtualizador();
        if (host_.isEmpty())
            host_ = servidor.trimmed();
    } catch (const std::exception&) {
        throw Exception(QStringLiteral(
            "Falha ao tentar atualizar a versão. O atualizador automático não está configurado"));
    }
    // No address, no attempt.
    if (host_.isEmpty())
        return false;

    Conectado = false;
    ErroConexao = false;
    socket_->abort();
    respostas_.Reiniciar();
    socket_->connectToHost(host_, porta_);
    esperar([this] { return Conectado || ErroConexao; }, TempoConexao);
    if (Conectado)
        TIniFile(plataforma::arquivoNaPasta(QStringLiteral("Movanta.ini")))
            .WriteString(QStringLiteral("ATUALIZADOR"), QStringLiteral("Servidor"), host_);
    else
        socket_->abort();
    if (!Conectado)
        throw Exception(kFalhaConexao);
    return true;
}

int TClienteAtualizacao::FStatusServidor()
{
    statusRecebido_ = false;
    if (!enviar(QStringLiteral("[STATUS]")))
        throw Exception(kFalhaConexao);
    if (!esperar(
            [this] {
                return statusRecebido_ || respostas_.Recusado()
                       || socket_->state() != QAbstractSocket::ConnectedState;
            },
            TempoResposta)
        || !statusRecebido_)
        throw Exception(QStringLiteral("O servidor de versões não respondeu."));
    return StatusServidor;
}

QString TClienteAtualizacao::usuariosAtualizacao()
{
    return TVersoescabDao::UsuariosAtualizacao(TConexao::getInstancia()->GetConexao());
}

void TClienteAtualizacao::PBuscaAtualizacoes()
{
    if (Aguardando)
        return;
    emit mensagem(QStringLiteral("Buscando atualizações."));
    if (FStatusServidor() != 0)
        return;
    try {
        bool listado = false;
        try {
            listado = usuariosAtualizacao().split(QLatin1Char(',')).contains(ValoresLogin().UsuarioLogado);
        } catch (const std::exception&) {
            listado = false;
        }
        if (listado && FExistemNovasVersoes()) {
            if (TMessageUtil::Perguntar(QStringLiteral("Existem novas versões disponiveis, atualizar agora?"))) {
                PAtualizarAgora();
                // The program restarts or ends: nothing more is asked of the server.
                return;
            }
            PRegistraRecusa();
            if (AgendarAtualizacao)
                AgendarAtualizacao();
        }
        if (!enviar(QStringLiteral("[BUSCAR]")))
            TMessageUtil::MostrarInformacao(
                QStringLiteral("Solicitação de pesquisa de novas versões não enviada ao Servidor"));
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Falha ao solicitar atualização de versões."));
    }
}

bool FAtualizacaoAgendada()
{
    QDate dia = datas::dataZero().date();
    QString hora;
    TVersoescabDao::DiaHoraAgendamento(TConexao::getInstancia()->GetConexao(), dia, hora);
    const QDateTime agora = relogio::agora();
    const QDate hoje = agora.date();
    if (hoje > dia)
        return false;
    if (dia > hoje)
        return true;
    if (hora.trimmed().isEmpty())
        return false;
    bool okHora = false;
    bool okMinuto = false;
    const int h = hora.mid(0, 2).toInt(&okHora);
    const int m = hora.mid(3, 2).toInt(&okMinuto);
    if (!okHora || !okMinuto)
        return false;
    return h * 60 + m >= agora.time().hour() * 60 + agora.time().minute();
}

bool TClienteAtualizacao::FExistemNovasVersoes()
{
    if (FAtualizacaoAgendada())
        return false;
    return TVersoescabDao::ExistemNovasVersoes(TConexao::getInstancia()->GetConexao());
}

void TClienteAtualizacao::PRegistraRecusa()
{
    TConexao* conexao = TConexao::getInstancia();
    try {
        conexao->IniciarTransacao(1);
        // Only the first refusal is kept.
        TVersoescabDao::RegistraRecusa(conexao->GetConexao(), relogio::hoje(), ValoresLogin().Versao);
        conexao->ConfirmarTransacao(1);
    } catch (const std::exception& e) {
        try {
            conexao->CancelarTransacao(1);
        } catch (const std::exception&) {
        }
        throw Exception(QStringLiteral("Erro ao gravar data no banco de dados.(TAtlCliente)Motivo: ") + MensagemDe(e));
    }
}

void TClienteAtualizacao::PCarregaDadosEmpresa()
{
    TFiliaisDao dao(TConexao::getInstancia()->GetConexao());
    const auto filial = dao.Busca(ValoresLogin().FilialLogada);
    if (!filial)
        return;
    CodEmp = filial->GetCodempresa();
    RazEmp = filial->GetRazaosocial();
    NomEmp = filial->GetNomeempresa();
    CgcEmp = filial->GetCgc();
}

void TClienteAtualizacao::PConexoesBanco(bool Conectar)
{
    try {
        if (ConexoesJanela)
            ConexoesJanela(Conectar);
        if (!Conectar)
            TConexao::getInstancia()->FecharConexao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(
            (Conectar ? QStringLiteral("Erro ao tentar reconectar no banco de dados.")
                      : QStringLiteral("Erro ao tentar desconectar do banco de dados para dar prosseguimento a "
                                       "atualização."))
            + QStringLiteral("\rMotivo: ") + MensagemDe(e));
    }
}

void TClienteAtualizacao::PAtualizarAgora()
{
    PCarregaDadosEmpresa();
    enviar(QStringLiteral("[CONFIGCLI]CODEMP:") + CodEmp + QStringLiteral("|RAZEMP:") + RazEmp
           + QStringLiteral("|NOMEMP:") + NomEmp + QStringLiteral("|CGCEMP:") + CgcEmp);
    PConexoesBanco(false);
    if (!enviar(QStringLiteral("[ATUALIZAR]"))) {
        PConexoesBanco(true);
        TMessageUtil::MostrarInformacao(QStringLiteral("Solicitação de atualização não enviada ao Servidor."));
        return;
    }
    PConexoesBanco(false);
    if (DesativarTimers)
        DesativarTimers();
    ErroAtualizacao = false;
    Aguardando = true;
    ultimaResposta_ = QDateTime::currentMSecsSinceEpoch();

    // The server may take long; it is given up on only after a silence as
    // long as the update time-out. The connections are closed again each
    // second, in case anything reopened them.
    QElapsedTimer desdeFechamento;
    desdeFechamento.start();
    while (Aguardando) {
        if (respostas_.Recusado() || QDateTime::currentMSecsSinceEpoch() - ultimaResposta_ >= TempoAtualizacao) {
            Aguardando = false;
            ErroAtualizacao = true;
            TMessageUtil::MostrarAlerta(QStringLiteral("O servidor de versões não respondeu no tempo de espera."));
            break;
        }
        esperar([this] { return !Aguardando || respostas_.Recusado(); }, 50);
        if (Aguardando && desdeFechamento.elapsed() >= 1000) {
            PConexoesBanco(false);
            desdeFechamento.restart();
        }
    }
    socket_->abort();

    if (PausaReconexao > 0)
        QThread::msleep(static_cast<unsigned long>(PausaReconexao));
    PConexoesBanco(true);
    if (ErroAtualizacao) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O sistema será encerrado. Em caso de dúvida sobre o erro, contate o Suporte Técnico."));
        servicosDesktop::encerrarPrograma(0);
        return;
    }
    TMessageUtil::MostrarInformacao(QStringLiteral("O sistema será reiniciado para aplicar as alterações."));
    PReiniciaSistema();
}

void TClienteAtualizacao::PReiniciaSistema()
{
    trocaExecutavel::iniciarPrograma(plataforma::caminhoExecutavel());
    servicosDesktop::encerrarPrograma(0);
}

void TClienteAtualizacao::aoDesconectar()
{
    // While the server runs an update the client follows it: a dropped
    // connection is opened again.
    if (!Aguardando)
        return;
    QTimer::singleShot(qMin(PausaReconexao, 200), this, [this] {
        if (Aguardando && socket_->state() == QAbstractSocket::UnconnectedState)
            socket_->connectToHost(host_, porta_);
    });
}

void TClienteAtualizacao::TratarRecebido(const QByteArray& Dados)
{
    ultimaResposta_ = QDateTime::currentMSecsSinceEpoch();
    respostas_.Acrescentar(Dados);
    TRespostaAtualizacao resposta;
    while (respostas_.Proxima(resposta)) {
        int valor = 0;
        if (!resposta.Valor.isEmpty()) {
            bool ok = false;
            valor = resposta.Valor.toInt(&ok);
            if (!ok) {
                TMessageUtil::MostrarErro(QStringLiteral("'%1' não é um valor inteiro válido.").arg(resposta.Valor));
                continue;
            }
        }
        tratarUnidade(resposta.Tag, valor);
    }
}

void TClienteAtualizacao::tratarUnidade(const QString& Tag, int Valor)
{
    if (Tag == QLatin1String("OK")) {
        Confirmado = true;
    } else if (Tag == QLatin1String("STATUS")) {
        StatusServidor = Valor;
        statusRecebido_ = true;
    } else if (Tag == QLatin1String("PROGRESSO")) {
        emit progresso(Valor >= 100 ? -1 : Valor);
    } else if (Tag == QLatin1String("ATUALIZANDO")) {
        switch (Valor) {
        case 1:
            emit mensagem(QStringLiteral("Realizando download de novas versões"));
            break;
        case 2:
            emit mensagem(QStringLiteral("Realizando backup do banco de dados"));
            break;
        case 3:
            emit mensagem(QStringLiteral("Realizando atualização de base de dados"));
            break;
        case 4:
            emit mensagem(QStringLiteral("Realizando atualização de versão"));
            break;
        case 5:
        case 7:
            Aguardando = false;
            break;
        case 6:
            emit mensagem(QStringLiteral("Existe uma atualização em andamento. Aguarde"));
            break;
        default:
            break;
        }
        emit atividade(Valor >= 2 && Valor <= 4);
    } else if (Tag == QLatin1String("ERRO")) {
        Aguardando = false;
        ErroAtualizacao = true;
        const QString texto = textoErro(Valor);
        if (!texto.isEmpty())
            TMessageUtil::MostrarAlerta(texto);
    }
}
