#pragma once

#include <QString>

// Records which versions of the program ran on this workstation today
// (table VERSAO_SISTEMA). The login calls it after a successful login and
// starts the version report when it wrote something.
class TVersaoSistemaModelController {
public:
    static TVersaoSistemaModelController* getInstancia();
    static TVersaoSistemaModelController* get() { return getInstancia(); }
    static void destruirInstancia();

    // True when the workstation's row was inserted or changed (also when a
    // first insert could not be written); False when Versao was already
    // recorded today.
    bool RegistrarVersao(const QString& Versao, const QString& Sistema);
    // True when Versao is one of the items of the comma-separated Lista.
    static bool VersaoNaLista(const QString& Lista, const QString& Versao);

private:
    TVersaoSistemaModelController() = default;
};
