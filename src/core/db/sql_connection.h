#pragma once

#include "core/db/custom_connection.h"

#include <QtGlobal>

enum TTransIsolationLevel { xilDIRTYREAD, xilREADCOMMITTED, xilREPEATABLEREAD, xilCUSTOM };

// The descriptor the transaction calls take: only the identifier and the
// isolation level are ever set; the program always asks for read committed.
struct TTransactionDesc {
    quint32 TransactionID = 0;
    quint32 GlobalID = 0;
    TTransIsolationLevel IsolationLevel = xilDIRTYREAD;
    quint32 CustomIsolation = 0;
};

// The newer layers' connection ("CnMovanta" and the business layer's shared
// and private connections). Parameters: "Database", "User_Name", "Password",
// "ServerCharSet" (always WIN1252), "WaitOnLocks".
class TSQLConnection : public TCustomConnection {
public:
    TSQLConnection() = default;
    const char* ClassName() const override { return "TSQLConnection"; }
    QString Nome() const override;

    QString DriverName;
    QString ConnectionName;
    QString GetDriverFunc;
    QString LibraryName;
    QString VendorLib;
    bool LoginPrompt = false;
    bool KeepConnection = true;

    // One transaction at a time: a start while one runs is refused with the
    // driver's error. Commit and rollback end the running transaction, or
    // the hold of a routine that joined it (see JuntarTransacao).
    void StartTransaction(const TTransactionDesc& desc);
    void Commit(const TTransactionDesc& desc);
    void Rollback(const TTransactionDesc& desc);
    bool InTransaction() const { return TransacaoAtiva() != nullptr; }
    // Count of open transactions (0 or 1).
    int TransactionsOpen() const { return InTransaction() ? 1 : 0; }

    // The descriptor that the transaction routines (core/conexao/transacoes.h)
    // and the business objects pass on this connection's calls: its own, so
    // no call on another connection changes it.
    TTransactionDesc DescritorTransacao{};

protected:
    NomesParametros Nomes() const override;
};
