#pragma once

#include "support/pasta_temporaria.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class QProcess;

// A Firebird 3 server of the test run's own, from the distribution's server
// package, the way a shop runs one for its workstations: started directly
// (no system service) as the user running the tests, with its own
// configuration folder, its own port on the loopback (never 3050), its own
// lock and temporary folders and its own security database, whose SYSDBA
// password is drawn at start. It opens only the databases of its own folder.
// Every file it makes belongs to the user running the tests and goes with the
// object; the server is killed when the object goes, and also when the test
// process dies, so a failed or timed-out test never leaves one running.
class ServidorFirebird {
public:
    // Why the server cannot run on this machine (the server package or its
    // utilities are missing); empty when it can.
    static QString motivoIndisponivel();

    // Starts the server and waits (with a time-out) until it accepts
    // connections. Raises std::runtime_error, with the server's output, when
    // it does not come up.
    ServidorFirebird();
    ~ServidorFirebird();
    ServidorFirebird(const ServidorFirebird&) = delete;
    ServidorFirebird& operator=(const ServidorFirebird&) = delete;

    quint16 porta() const { return porta_; }
    const QString& senhaSysdba() const { return senha_; }
    // The folder of the server's databases, ending in '/'.
    QString pastaBancos() const;
    // The path a workstation uses for a database file of the server:
    // "localhost/<port>:<file>".
    QString caminhoRemoto(const QString& arquivo) const;
    // A fresh database in the server's folder, copied from the template every
    // database test starts from; answers the file's path on the server.
    QString novoBanco(const QString& nome) const;
    // Makes this process (and the processes it starts) a workstation of the
    // server: its Firebird client takes a configuration whose default port is
    // the server's, so that "localhost:<file>" (no port) reaches it as well,
    // and its embedded engine keeps its lock files in a folder of the
    // server's. Only before the process first uses the client library, which
    // reads its configuration once.
    void apontarCliente() const;

    // The server of this test executable (see AmbienteServidorFirebird);
    // nullptr when none runs.
    static ServidorFirebird* atual();

private:
    bool iniciar(QString& saida);
    void criarSeguranca();
    void escreverConfiguracao(const QString& pasta, const QString& linhasProprias) const;

    QTemporaryDir raiz_;
    quint16 porta_ = 0;
    QString senha_;
    std::unique_ptr<QProcess> processo_;
};

// One server for the whole test executable: started before its first test,
// stopped after its last, and the process's Firebird client pointed at the
// server's client configuration. Register it at static initialisation, before
// the process touches the client library (which reads its configuration
// once):
//
//   const auto* const servidor = ::testing::AddGlobalTestEnvironment(new AmbienteServidorFirebird);
//
// Where the server package cannot run, every test is skipped with the reason.
class AmbienteServidorFirebird : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

// Base of the tests that run over the server: a program folder of the test's
// own and the server (the test is skipped when none runs). The business
// layer's connection singleton is freed before and after.
class TesteComServidor : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ServidorFirebird& servidor() const { return *ServidorFirebird::atual(); }

    PastaProgramaTemporaria pasta;
};
