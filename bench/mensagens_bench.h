#pragma once

// The clerk of a benchmark while it lives: every message is printed to the
// error output, every question answered No.
#include "core/funcoes/registro.h"
#include "core/funcoes/apresentador_mensagens.h"

#include <cstdio>

// Any message means the run did not go as planned.
class Mensagens : public IApresentadorMensagens {
public:
    Mensagens() { Registro<IApresentadorMensagens>::registrar(this); }
    ~Mensagens() override { Registro<IApresentadorMensagens>::registrar(nullptr); }
    bool Mostrar(TipoMensagem, const QString& Mensagem, const QString&) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(Mensagem));
        ++quantas;
        return false;
    }
    void Focar(QWidget*) override {}
    int quantas = 0;
};

