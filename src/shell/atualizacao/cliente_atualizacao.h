#pragma once

#include "shell/atualizacao/respostas_atualizacao.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QTcpSocket;

// The update client behind the form "Atualizador": it talks to the product
// line's update server over TCP (a small text protocol), asks whether the
// server is free, offers the waiting versions to the users listed for them,
// and either has the server run the update now (every database connection
// closed while it runs, then the program restarted so that the start-up swap
// installs the new executable) or lets the user schedule it.
//
// The server is the host of the installation setting "ServidorAtualizador",
// else VERSOESCAB.NOMESERVIDOR; without either nothing is attempted. Every
// wait has a time-out, so a silent server never holds the user.
class TClienteAtualizacao : public QObject {
    Q_OBJECT
public:
    explicit TClienteAtualizacao(QObject* parent = nullptr);
    ~TClienteAtualizacao() override;

    // Connect, status, offer, "[BUSCAR]". True: the form closes with OK;
    // False: with Cancel (server not configured or unreachable, or any
    // failure of the check; no message is shown for these).
    bool ExecutarVerificacao();

    bool FConectaServidor();
    void PBuscaAtualizacoes();
    int FStatusServidor();
    bool FExistemNovasVersoes();
    void PRegistraRecusa();
    void PCarregaDadosEmpresa();
    void PAtualizarAgora();
    void PConexoesBanco(bool Conectar);
    void PReiniciaSistema();

    // One piece of the server's stream: every complete "[TAG]:n|" unit in it
    // is handled in order; an incomplete tail waits for the next piece. An
    // answer that grows past the reader's bound without its "|" is refused
    // and counts as a server that did not answer.
    void TratarRecebido(const QByteArray& Dados);

    // The hooks the main window fills: its own connections (closed with
    // False, reopened with True; the business layer's shared connection is
    // handled here), its timers, and the schedule form.
    std::function<void(bool Conectar)> ConexoesJanela;
    std::function<void()> DesativarTimers;
    std::function<void()> AgendarAtualizacao;

    // Waits, in milliseconds (the defaults come from the installation
    // settings; the connection waits 5000 ms).
    int TempoConexao = 5000;
    int TempoResposta;
    int TempoAtualizacao;
    int PausaReconexao = 1000;

    // State of the exchange.
    bool Conectado = false;
    bool ErroConexao = false;
    bool Aguardando = false;
    bool ErroAtualizacao = false;
    bool Confirmado = false;
    int StatusServidor = -1;
    QString CodEmp, RazEmp, NomEmp, CgcEmp;

    QString Servidor() const { return host_; }

signals:
    void mensagem(const QString& Texto);
    // 0 to 99 shows the gauge at that value; -1 hides it.
    void progresso(int Valor);
    // The moving bar of the long steps (backup, database, version).
    void atividade(bool Ativa);

private:
    bool enviar(const QString& Texto);
    void tratarUnidade(const QString& Tag, int Valor);
    bool esperar(const std::function<bool()>& pronto, int tempoMs);
    void aoDesconectar();
    QString usuariosAtualizacao();

    QTcpSocket* socket_;
    QString host_;
    quint16 porta_;
    TLeitorRespostasAtualizacao respostas_;
    bool statusRecebido_ = false;
    qint64 ultimaResposta_ = 0;
};

// True when VERSOESCAB holds an update scheduled for a later moment than now
// (a later day, or today at the current minute or later).
bool FAtualizacaoAgendada();
