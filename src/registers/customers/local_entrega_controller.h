#pragma once

#include "core/funcoes/registro.h"
#include "invoicing/entrydialogs/invoicedata/local_entrega_controller.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TSQLConnection;

// A customer's delivery places for the screens: the list of a customer (its
// standard delivery address "PADRÃO" first, never stored), its saving, the
// states and cities, and the postal-code register and web look-up. Each
// operation runs on the shared connection with DAOs of its own; no state.
// Main thread only.
class TLocalEntregaController : public ILocalEntregaController {
public:
    static TLocalEntregaController* getInstancia();
    static TLocalEntregaController* get() { return getInstancia(); }
    // Makes the instance the delivery-place dialog's controller.
    static void Registrar();

    // Opens the delivery places window for the customer (empty: none);
    // registered by the window.
    struct AbridorTela : FuncaoRegistrada<void(const QString& CodCliente)> {};

    QStringList CarregarEstados() override;
    QList<TCidade> CarregarCidades() override;
    // The list as the screens show it; false (and the list untouched) for a
    // blank code, false with an empty list for an unknown customer.
    bool CarregarLocais(const QString& CodCliente, QList<TLocalEntrega>& Locais);
    QList<TLocalEntrega> CarregarLocais(const QString& CodCliente) override;
    std::optional<TEndereco> RetornarEnderecoPadrao(const QString& CodCliente) override;
    bool CepCadastrado(const QString& Cep);
    std::optional<TCep> RetornarCep(const QString& Cep) override;
    std::optional<TCepWeb> ConsultarCepWeb(const QString& Cep) override;
    void CadastroLocaisEntrega(const QString& CodCliente) override;

    // Writes in one transaction every place but "PADRÃO" not removed on
    // screen (Cancelado 0), then deletes the stored IDs in Excluidos. True
    // when something was written; false (rolled back) otherwise. A failure
    // rolls everything back and raises "Houve um erro ao gravar os locais de
    // entrega." with the cause.
    bool GravarLocais(const QList<TLocalEntrega>& Locais, const QStringList& Excluidos);

private:
    TLocalEntregaController() = default;
    static TSQLConnection* conexao();
};
