#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's bank and cheque parameters: the single PARABAN row
// (interest of bank entries, entry types of cheques, transfers, deposits and
// fees, custody and write-off of cheques, returned cheques, reconciliation
// and reversal rules, accounting accounts of these movements). One property
// per column, in the table's order, named as the column. A new model is
// empty: texts empty, numbers 0. BaixaChequeFactoring 1 (and only 1) counts
// cheques discounted at a factoring company as written off.
class TParabanco {
    Q_GADGET
    MOVANTA_COLUNA(QString, Tipojuros, {})
    MOVANTA_COLUNA(double, Carenciajuros, 0)
    MOVANTA_COLUNA(double, Taxajuros, 0)
    MOVANTA_COLUNA(QString, Tplanchrec, {})
    MOVANTA_COLUNA(QString, Tplanchemi, {})
    MOVANTA_COLUNA(QString, Depositounicocheques, {})
    MOVANTA_COLUNA(QString, Infdadosadic, {})
    MOVANTA_COLUNA(QString, Tipolantransfcred, {})
    MOVANTA_COLUNA(QString, Tipolantransfdeb, {})
    MOVANTA_COLUNA(QString, Histtrans, {})
    MOVANTA_COLUNA(QString, Tipolandeposito, {})
    MOVANTA_COLUNA(QString, Empsaidachdep, {})
    MOVANTA_COLUNA(QString, Ccsaidachdep, {})
    MOVANTA_COLUNA(QString, Infcentrocusto, {})
    MOVANTA_COLUNA(QString, Filtracontacxa, {})
    MOVANTA_COLUNA(QString, Geracxtransf, {})
    MOVANTA_COLUNA(QString, Clienteobrigatoriochq, {})
    MOVANTA_COLUNA(QString, Entsaidcxfilial, {})
    MOVANTA_COLUNA(QString, Geracxabancopreterc, {})
    MOVANTA_COLUNA(QString, Emitechequepreemitido, {})
    MOVANTA_COLUNA(QString, Bloqcgcinvchq, {})
    MOVANTA_COLUNA(QString, Habilitacamposchpreemitido, {})
    MOVANTA_COLUNA(QString, Tipolantarifa, {})
    MOVANTA_COLUNA(QString, Gerasaidacustodia, {})
    MOVANTA_COLUNA(QString, Contasaidacustodia, {})
    MOVANTA_COLUNA(QString, Contasaidabaixa, {})
    MOVANTA_COLUNA(QString, Contaentradabaixa, {})
    MOVANTA_COLUNA(QString, Solicitasenhaalteraexcluichpre, {})
    MOVANTA_COLUNA(QString, Exigecontabancocaixa, {})
    MOVANTA_COLUNA(QString, Contaentradacustodia, {})
    MOVANTA_COLUNA(QString, Habilitacontacxmovban, {})
    MOVANTA_COLUNA(QString, Contacxtarifa, {})
    MOVANTA_COLUNA(QString, Modelocopiach, {})
    MOVANTA_COLUNA(QString, Gerareceberchqdevolvido, {})
    MOVANTA_COLUNA(QString, Tipodoctochqdevolvido, {})
    MOVANTA_COLUNA(QString, Alteraexcluilancintegrado, {})
    MOVANTA_COLUNA(QString, Exigebancomovimentoestorno, {})
    MOVANTA_COLUNA(QString, Recriaregconciliacao, {})
    MOVANTA_COLUNA(QString, Tiposenhaestorno, {})
    MOVANTA_COLUNA(QString, Gravadespesasbancarias, {})
    MOVANTA_COLUNA(int, Geramovibandespbancaria, 0)
    MOVANTA_COLUNA(int, Consultachequesfiliais, 0)
    MOVANTA_COLUNA(QString, Contacxchdevolvido, {})
    MOVANTA_COLUNA(QString, Contactcreditorec, {})
    MOVANTA_COLUNA(QString, Contactdebitorec, {})
    MOVANTA_COLUNA(QString, Contactcreditada, {})
    MOVANTA_COLUNA(int, Contactcustodiacredito, 0)
    MOVANTA_COLUNA(int, Contactcustodiadebito, 0)
    MOVANTA_COLUNA(int, Contactchequedevolvido, 0)
    MOVANTA_COLUNA(int, Integracontabil, 0)
    MOVANTA_COLUNA(QString, Contacxasaldogeralcontas, {})
    MOVANTA_COLUNA(int, BaixaChequeFactoring, 0)
    MOVANTA_COLUNA(int, ExcluirLancAddConcBancaria, 0)
};

// Reads PARABAN on the connection given (not owned), in the caller's
// transaction. Failures, a missing column among them, reach the caller
// unchanged.
class TParabanDAO : public TDaoParametros<TParabanco> {
public:
    explicit TParabanDAO(TSQLConnection* Conexao);

    // The first row as a new model; nullptr when the table is empty.
    std::unique_ptr<TParabanco> Busca();
};
