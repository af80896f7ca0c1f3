#pragma once

#include <QString>
#include <functional>
#include <memory>

// The maker's payment gateway library (VERIVI_DIV.dll on the original
// platform), which cancels a payment made through the gateway. This machine
// has no such library: what carries a cancellation out is registered as a
// loader (DefinirBiblioteca); without one, loading fails with the
// library's own message and nothing is cancelled.
class IBibliotecaMQPAPI {
public:
    virtual ~IBibliotecaMQPAPI() = default;
    // The access key is a secret: implementations never log nor show it.
    virtual bool CancelaPagamento(const QString& Url, const QString& ClientId, const QString& AccessKey,
                                  int IdPagamento) = 0;
};

class TMQPAPIDLLService {
public:
    using Carregador = std::function<std::unique_ptr<IBibliotecaMQPAPI>()>;
    // The loader of the library (empty: none available). Frees the loaded
    // instance, so the next use loads again.
    static void DefinirBiblioteca(Carregador Carregar);

    // True when the gateway confirmed the cancellation. A failure inside
    // the call is logged ("Falha ao cancelar Pagamento Digital: ") and
    // gives false.
    bool CancelaPagamento(const QString& Url, const QString& ClientId, const QString& AccessKey, int IdPagamento);

private:
    friend TMQPAPIDLLService* GetMQPAPIDLLService();
    explicit TMQPAPIDLLService(std::unique_ptr<IBibliotecaMQPAPI> Biblioteca);
    std::unique_ptr<IBibliotecaMQPAPI> biblioteca_;
};

// The service, loading the library on first use. When it cannot be loaded
// raises "Não foi possível carregar a biblioteca VERIVI_DIV.dll!\rO
// Cancelamento de pagamento digital não funcionará." and keeps no instance.
TMQPAPIDLLService* GetMQPAPIDLLService();
