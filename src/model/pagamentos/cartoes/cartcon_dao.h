#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/cartoes/cartcon.h"

#include <memory>

class TCartconcomplDao;

// Reads the card administrators and covenants (CARTCON) with their branch
// rates on the connection given (not owned), in the caller's transaction.
// Nothing here writes the tables; database errors reach the caller
// unchanged.
class TCartconDao : public db::TDaoModelo<TCartcon> {
public:
    explicit TCartconDao(TCustomConnection* Conexao);
    ~TCartconDao() override;

    // The administrator or covenant of that code with its rates; nullptr
    // when the code does not exist.
    std::unique_ptr<TCartcon> RetornarCartcon(const QString& Codigo);
    // The rates of that code; an empty list when it has none (never
    // nullptr).
    std::unique_ptr<TColCartconcompl> RetornarComplementos(const QString& Codigo);
    // The card administrators an insurer workshop's service order brings.
    // The first administrator of that number of instalments and card kind,
    // without trailing blanks; empty without one.
    QString CodigoPorParcelasETipo(const QString& NumeroParcelas, const QString& TipoCartao);
    void AtualizaNome(const QString& Codigo, const QString& Nome);
    // The greatest code, without trailing blanks; the statement's text,
    // for messages that name it.
    QString MaiorCodigo();
    static QString SqlMaiorCodigo();
    // A new administrator (kind "1") marked as imported.
    void InsereImportado(const QString& Codigo, const QString& Nome, int Bandeira, int NumeroParcelas,
                         const QString& TipoCartao, const QString& CartaoDebito);

private:
    // The reader of the rates, kept with this DAO so its statement is
    // prepared once.
    std::unique_ptr<TCartconcomplDao> complementos_;
};
