#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/caixa/contabilizacaofutura.h"

#include <QDateTime>
#include <QString>

// Writes the accounting entries left to be posted later
// (CONTABILIZACAOFUTURA) on the connection it is given (not owned), in
// whatever transaction that connection holds; nothing is read here.
class TContabilizacaofuturaDao : public db::TDaoModelo<TContabilizacaofutura> {
public:
    explicit TContabilizacaofuturaDao(TCustomConnection* Conexao);

    // Every column of the entry; the table numbers its position, one past
    // the highest there is. True, or raises "Ocorreu um erro ao tentar
    // inserir os dados da TContabilizacaofuturaDao." + carriage return +
    // "Motivo: " + the cause.
    bool Inserir(const TContabilizacaofutura& Contabilizacaofutura);

    // An entry of the issuing form ("07"), in situation '' (to post).
    void InsereLancamentoFatura(const QString& CodEmpresa, const QString& Chave, int ContaReduDeb, int ContaReduCred,
                                const QString& Historico, const QDateTime& DataLancamento, double Valor,
                                const QString& Usuario, const QString& NumOrd);

    // Deletes the branch's entry of that accounting order number and key
    // (the billing cancellation).
    void ExcluiDaOrdem(const QString& CodEmpresa, const QString& NumOrd, const QString& Chave);
};
