#pragma once

// Shared fixture of the text report engine's tests: a program folder of the
// test's own, a fixed clock, the scripted user, and helpers that map port
// names to files and read them back.
#include "core/funcoes/relogio.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"
#include "support/dialogos_roteirizados.h"
#include "support/pasta_temporaria.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

class MotorTexto : public ::testing::Test {
protected:
    MotorTexto() { relogio::fixar(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 7))); }
    ~MotorTexto() override { relogio::fixar(QDateTime()); }

    // Maps a port name to a target in the workstation's mapping file.
    void mapear(const QString& porta, const QString& destino)
    {
        TIniFile(pasta.arquivo(QStringLiteral("Impressoras.ini")))
            .WriteString(QStringLiteral("Portas"), porta, destino);
    }

    // Maps LPT1 to a plain file of the folder and points the engine at it.
    QString portaEmArquivo(TPrintFast& motor, const QString& nome = QStringLiteral("saida.prn"))
    {
        mapear(QStringLiteral("LPT1"), QStringLiteral("arquivo:") + pasta.arquivo(nome));
        motor.PrinterPort = QStringLiteral("LPT1");
        return pasta.arquivo(nome);
    }

    static QByteArray ler(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Files of the program folder, recursively, relative to it.
    QStringList arquivosDaPasta() const
    {
        QStringList lista;
        const QDir raiz(pasta.caminho());
        std::function<void(const QString&)> percorrer = [&](const QString& dir) {
            for (const QFileInfo& i : QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (i.isDir())
                    percorrer(i.absoluteFilePath());
                else
                    lista << raiz.relativeFilePath(i.absoluteFilePath());
            }
        };
        percorrer(pasta.caminho());
        lista.sort();
        return lista;
    }

    PastaProgramaTemporaria pasta;
    DialogosRoteirizados dialogos;
};
