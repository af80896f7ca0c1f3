#pragma once

#include <QDate>
#include <QString>
#include <memory>

class TCargatribDao;
class TColItens;
class TParanf;
class TParanfDao;
class TRegistroCargatrib;

// Checks before billing that the approximate tax burden of the items (the
// IBPT table behind the invoice's "Trib. aprox." text) can be computed and
// is still valid. Runs only while the NF parameters compute approximate
// taxes from the "IBPT" source with the expiry warning on. Items without
// data go to the shared inconsistency list; an expired table is warned of
// once per movement date (the date of the last warning is kept in PARANF).
// Keeps the last PARANF row and tax-burden row it read.
class TIBPTController {
public:
    static TIBPTController* get();
    static void destruirInstancia();
    ~TIBPTController();
    TIBPTController(const TIBPTController&) = delete;
    TIBPTController& operator=(const TIBPTController&) = delete;

    // The items of a sale (services and items without a tax object left
    // out). With Mostrar, the list is emptied first and shown when data is
    // missing, or else the expiry is warned of. Always 1.
    int VerificaTributosAproximados(TColItens& Itens, bool Mostrar);
    // The same for one product of the branch. Always 1.
    int VerificaTributosAproximadosProduto(const QString& CodProd, const QString& CodEmpresa, bool Mostrar);
    // PARANF.CALCTRIBUTOAPROX is "S" (read once when none is kept).
    bool CalculaTributosAproximados();

private:
    TIBPTController();
    bool verificacaoLigada() const;
    void faltamDados(const QString& CodProd, const QString& Descricao);
    void conclui(bool Mostrar, bool SemDados, bool Vencido, const QDate& Validade);
    void leParanf();

    std::unique_ptr<TParanfDao> paranfDao_;
    std::unique_ptr<TCargatribDao> cargatribDao_;
    std::unique_ptr<TParanf> paranf_;
    std::unique_ptr<TRegistroCargatrib> cargatrib_;
};
