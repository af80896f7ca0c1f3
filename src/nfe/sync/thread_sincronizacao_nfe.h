#pragma once

// The one background thread of the NF-e exchange: it sends the documents
// the queue marked pending (NF-e, NFS-e, NFC-e; emissions and
// cancellations) to the invoice store through its REST client, records the
// outcome of each in its situation columns, and repeats every ten minutes
// until the program ends. It works on a connection of its own and touches
// nothing of the main thread but the shared log.

#include <QDate>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

class TSQLConnection;

class TThreadTransmissaoNFeWSQVD : public QThread {
public:
    // Modes: 0 every kind, 1 NF-e, 2 NFS-e, 3 NFC-e.
    static TThreadTransmissaoNFeWSQVD* getInstancia();

    // Starts the thread unless it runs; a thread that ended (by an error)
    // starts again. The pending queries run once here, so their failure
    // reaches the caller.
    void IniciarSincronizacao(const QString& CodEmpresa, const QString& DataMov, int Modo);
    // Ends the thread and waits for it.
    void Encerrar();
    // One pass over the pending rows of the mode's kinds of the branch, on
    // the connection: each row sent and its situation recorded (2 sent, 3
    // failed, with the first 100 characters of why).
    static void SincronizarPendentes(TSQLConnection* Conexao, const QString& CodEmpresa, const QDate& DataMov,
                                     int Modo);

protected:
    void run() override;

private:
    TThreadTransmissaoNFeWSQVD() = default;

    std::unique_ptr<TSQLConnection> conexao_;
    QString codEmpresa_;
    QDate dataMov_;
    std::atomic<int> modo_{0};
    QMutex trava_;
    QWaitCondition acordar_;
    bool encerrar_ = false;
};

TThreadTransmissaoNFeWSQVD* FThreadTransmissaoNFeWSQVD();
