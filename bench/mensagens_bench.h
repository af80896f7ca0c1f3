#pragma once

// The clerk of a benchmark: every message is printed, every question
// answered No. Any message means the run did not go as planned.

#include "core/funcoes/registro.h"
#include "core/interface/apresentador_mensagens.h"

#include <QString>
#include <cstdio>

class MensagensBench : public IApresentadorMensagens {
public:
    MensagensBench() { Registro<IApresentadorMensagens>::registrar(this); }
    ~MensagensBench() override { Registro<IApresentadorMensagens>::registrar(nullptr); }
    bool Mostrar(TipoMensagem, const QString& Mensagem, const QString&) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(Mensagem));
        ++quantas;
        return false;
    }
    void Focar(QWidget*) override {}
    int quantas = 0;
};
