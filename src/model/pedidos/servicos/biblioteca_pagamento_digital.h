#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>

// What the two maker's cancellation libraries share: this machine has
// neither, so what carries a cancellation out is registered as a loader,
// and without one, loading fails with the library's own message.
namespace pagamentoDigital {

// Raises "Não foi possível carregar a biblioteca <Nome>!\rO Cancelamento de
// pagamento digital não funcionará."
[[noreturn]] void FalhaAoCarregar(const char* Nome);
// Logs a failure inside a library call ("Falha ao cancelar Pagamento
// Digital: " and its text) under the service's name.
void RegistrarFalhaCancelamento(const char* Servico, const std::exception& Falha);

// The loader of a library of interface I and the service made over it,
// kept until the loader changes; a failed load keeps no service.
template <class I, class Servico>
class TBibliotecaCarregada {
public:
    using Carregador = std::function<std::unique_ptr<I>()>;

    void Definir(Carregador Carregar)
    {
        carregador_ = std::move(Carregar);
        servico_.reset();
    }
    Servico* Obter(const char* Nome, const std::function<Servico*(std::unique_ptr<I>)>& Criar)
    {
        if (!servico_) {
            std::unique_ptr<I> biblioteca = carregador_ ? carregador_() : nullptr;
            if (!biblioteca)
                FalhaAoCarregar(Nome);
            servico_.reset(Criar(std::move(biblioteca)));
        }
        return servico_.get();
    }

private:
    Carregador carregador_;
    std::unique_ptr<Servico> servico_;
};

}  // namespace pagamentoDigital
