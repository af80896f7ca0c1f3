#pragma once

// The card-payment tests' program folder: the TEF managers' folders mapped
// into it, the TEF message box and the timed window answered by a script,
// and the TEF manager's stand-in started on demand.
#include "sales/tef/funcoes_tef.h"
#include "sales/tef/tef.h"
#include "sales/tef/tef_discado.h"
#include "support/pasta_temporaria.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQueue>
#include <QThread>

#include <gtest/gtest.h>

namespace tefTeste {

struct Caixa {
    QString texto;
    QString tipo;
    int botoes;
};

class ProgramaTef : public ::testing::Test {
protected:
    ProgramaTef()
    {
        programa.escrever(QStringLiteral("MovantaInstalacao.ini"),
                          QStringLiteral("[Caminhos]\nC:\\TEF_DIAL=%1dial\nC:\\TEF_DISC=%1disc\nC:\\HIPERTEF=%1hiper\n")
                              .arg(programa.caminho()));
    }
    ~ProgramaTef() override
    {
        if (gerenciador.state() != QProcess::NotRunning) {
            gerenciador.kill();
            gerenciador.waitForFinished();
        }
    }

    // The stand-in manager of kind 1 in the given mode; it keeps every request
    // it takes in the folder "pedidos".
    void iniciaGerenciador(const QString& Modo)
    {
        gerenciador.start(QStringLiteral(MOVANTA_GERENCIADOR_TEF),
                          {programa.caminho() + QStringLiteral("dial/REQ"), programa.caminho() + QStringLiteral("dial/RESP"),
                           Modo, programa.caminho() + QStringLiteral("pedidos")});
        ASSERT_TRUE(gerenciador.waitForStarted());
        ASSERT_TRUE(gerenciador.waitForReadyRead(10000));
    }
    void paraGerenciador()
    {
        gerenciador.kill();
        gerenciador.waitForFinished();
    }

    // The requests the manager took, "NNN-COMANDO.001" in order.
    QStringList pedidos() const
    {
        return QDir(programa.caminho() + QStringLiteral("pedidos")).entryList(QDir::Files, QDir::Name);
    }
    // The lines of the last request of that command.
    // The last request waits for the manager to take it.
    QStringList ultimoPedido(const QString& Comando) const
    {
        QDeadlineTimer prazo(5000);
        while (QFile::exists(TTefDiscado::ArquivoRequisicao(1)) && !prazo.hasExpired())
            QThread::msleep(20);
        QString nome;
        for (const QString& p : pedidos())
            if (p.endsWith(u'-' + Comando + QStringLiteral(".001")))
                nome = p;
        QFile f(programa.caminho() + QStringLiteral("pedidos/") + nome);
        if (nome.isEmpty() || !f.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        linhas.removeAll(QString());
        return linhas;
    }

    // An answer left in kind 1's answer folder, as a manager writes it.
    void escreveResposta(const QStringList& Linhas, int Bandeira = 1) const
    {
        QDir().mkpath(QFileInfo(TTefDiscado::ArquivoResposta(Bandeira)).path());
        QFile f(TTefDiscado::ArquivoResposta(Bandeira));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((Linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    static bool existe(const QString& Caminho) { return QFile::exists(Caminho); }

    QStringList textos() const
    {
        QStringList t;
        for (const Caixa& c : caixas)
            t << c.texto;
        return t;
    }

    PastaProgramaTemporaria programa;
    QProcess gerenciador;
    // The boxes shown, and the answers to the Sim/Não ones (Não when none
    // is queued).
    QList<Caixa> caixas;
    QQueue<int> respostas;
    Registro<TMensagemModalTef>::Substituicao caixa{[this](const QString& Texto, const QString& Tipo, int Botoes) {
        caixas << Caixa{Texto, Tipo, Botoes};
        if (Botoes != BotoesTefSimNao)
            return int(RespostaTefOk);
        return respostas.isEmpty() ? int(RespostaTefNao) : respostas.dequeue();
    }};
    // The timed windows opened, by their lines.
    QList<QStringList> janelas;
    Registro<TJanelaMensagemTef>::Substituicao janela{[this](const QStringList& Linhas, std::function<void()>) {
        janelas << Linhas;
        return static_cast<QObject*>(nullptr);
    }};
    // A quick pace: the manager's stand-in looks every 50 ms; a loaded
    // machine gets two seconds for the status.
    TTefDiscado::TTempos tempos{50, 40, 1500};
};

}  // namespace tefTeste
