#pragma once

// The one implementation of an interface that a higher layer registers for
// the process (not owned), reached by a lower layer that may not link to it.
// Each interface gets its own slot.
template <class I>
struct RegistroServico {
    // Registers Novo (nullptr: none) and returns the one registered before.
    static I* definir(I* Novo)
    {
        I* antes = registrado();
        registrado() = Novo;
        return antes;
    }
    // The registered implementation, else Ausente.
    static I& atual(I& Ausente)
    {
        I* s = registrado();
        return s ? *s : Ausente;
    }

private:
    static I*& registrado()
    {
        static I* servico = nullptr;
        return servico;
    }
};
