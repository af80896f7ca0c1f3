/*
 * Keeps one lazily loaded payment library for the whole program and forwards cancellations to it.
 * A loader is registered first, GetMQPAPIDLLService then loads and wraps the library, and
 * CancelaPagamento turns its exceptions into false.
 */
#include "model/pedidos/servicos/mqpapi_dll_service.h"

#include "model/pedidos/servicos/biblioteca_pagamento_digital.h"

namespace {

pagamentoDigital::TBibliotecaCarregada<IBibliotecaMQPAPI, TMQPAPIDLLService>& bibliotecaMQPAPI()
{
    // A function-local static is built on first call, so registering a loader during start-up does
    // not depend on initialisation order between source files.
    static pagamentoDigital::TBibliotecaCarregada<IBibliotecaMQPAPI, TMQPAPIDLLService> b;
    return b;
}

}  // namespace

TMQPAPIDLLService::TMQPAPIDLLService(std::unique_ptr<IBibliotecaMQPAPI> Biblioteca)
    : biblioteca_(std::move(Biblioteca))
{
}

void TMQPAPIDLLService::DefinirBiblioteca(Carregador Carregar)
{
    // Replacing the loader frees the current instance, so a pointer obtained earlier from
    // GetMQPAPIDLLService must not be used afterwards.
    bibliotecaMQPAPI().Definir(std::move(Carregar));
}

TMQPAPIDLLService* GetMQPAPIDLLService()
{
    // The lambda does the construction because the constructor is private and only this friend
    // function may reach it.
    return bibliotecaMQPAPI().Obter("VERIVI_DIV.dll", 
                                 [](std::unique_ptr<IBibliotecaMQPAPI> b) { return new TMQPAPIDLLService(std::move(b)); });
}

bool TMQPAPIDLLService::CancelaPagamento(const QString& Url, const QString& ClientId, const QString& AccessKey,
                                         int IdPagamento)
{
    try {
        return biblioteca_->CancelaPagamento(Url, ClientId, AccessKey, IdPagamento);
    } catch (const std::exception& e) {
        // False therefore covers both a refusal and a failure; only the log tells them apart.
        pagamentoDigital::RegistrarFalhaCancelamento("TMQPAPIDLLService", e);
        return false;
    }
}
