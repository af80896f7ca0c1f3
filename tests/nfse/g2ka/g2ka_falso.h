#pragma once

// A stand-in for the G2KA program: it answers while the NFS-e engine waits.
// Each wait of the engine (registered as its waiter) is counted and runs the
// next scripted answer, which writes a return file into "Retorno".

#include "core/funcoes/registro.h"
#include "nfse/engine/common/espera_nfse.h"
#include "platform/win1252.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <functional>

class G2KAFalso {
public:
    explicit G2KAFalso(QString Pasta) : pasta_(std::move(Pasta)) {}

    // A return file of 18 lines ("Campo<i>|<value>"); the lines not given
    // hold "-" (line 14, where a refusal needs it empty, holds nothing).
    void escreveRetorno(const QString& Nome, const QMap<int, QString>& Valores) const
    {
        QDir().mkpath(pasta_ + QStringLiteral("/Retorno"));
        QByteArray bytes;
        for (int i = 0; i < 18; ++i) {
            const QString valor = Valores.value(i, i == 14 ? QString() : QStringLiteral("-"));
            bytes += plataforma::win1252::codificarComPerda(QStringLiteral("Campo%1|%2\r\n").arg(i).arg(valor));
        }
        QFile f(pasta_ + QStringLiteral("/Retorno/") + Nome);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // A send return: status (line 9), situation (10), code (8), NFS-e
    // number (3), message (11), verification code (17).
    void retornoEnvio(const QString& Nome, const QString& Status, const QString& Situacao, const QString& Codigo,
                      const QString& NFSe = {}, const QString& Mensagem = {}, const QString& Verificacao = {}) const
    {
        escreveRetorno(Nome, {{3, NFSe}, {8, Codigo}, {9, Status}, {10, Situacao}, {11, Mensagem}, {17, Verificacao}});
    }
    void retornoCancelamento(const QString& Nome, const QString& Status, const QString& Mensagem = {}) const
    {
        escreveRetorno(Nome, {{2, QStringLiteral("X")}, {9, Status}, {11, Mensagem}});
    }

    // Answers run one per wait, in order; later waits only count.
    QList<std::function<void()>> roteiro;
    QList<int> esperas;
    Registro<TEsperaNFSe>::Substituicao espera{[this](int Ms) {
        esperas << Ms;
        if (!roteiro.isEmpty())
            roteiro.takeFirst()();
    }};

private:
    QString pasta_;
};
