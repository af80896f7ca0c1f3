#pragma once

#include <QString>
#include <memory>

class TSQLConnection;
class TSQLQuery;

// The billing cancellation's companion of the screen, made once with it by
// the menu: the rule that follows the deletion of an invoice row and the
// look-ups of credits the cancellation may use.
class TDmCancFat {
public:
    explicit TDmCancFat(TSQLConnection* Conexao);
    ~TDmCancFat();

    // After an invoice row is deleted: the complement rows of that branch,
    // number and series go too (those of the same number in another series
    // stay). A failure is ignored, as the deletion itself already happened.
    void NFSaidCAfterDelete(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // The CREDITOS rows matching every key given (blank keys are left out),
    // left open in Creditos(); true when there is one. Raises "Erro ao chamar
    // a função DmCancFat.FLocalizaCréditos:\rFiltro não informado." when
    // neither Documento nor DocumentoBaixa is given.
    bool FLocalizaCreditos(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                           const QString& CodCliente, const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                           const QString& DocumentoBaixa);
    TSQLQuery& Creditos() { return *creditos_; }

private:
    TSQLConnection* conexao_;
    std::unique_ptr<TSQLQuery> creditos_;
};
