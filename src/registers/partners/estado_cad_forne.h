#pragma once

#include <QString>

// The supplier register's state that every topic of the screen reads and
// changes: the mode, whether a stored row is shown, the last key, the code
// the next showing reads, and the marks the field checks leave for the save.
// A topic's own state stays in its own class.
struct TEstadoCadForne {
    // "" idle, "I" inclusion, "A" alteration, "E" exclusion, "C"
    // consultation, "P" the search grid.
    QString Opcao;
    // A stored supplier is on the screen (shown from the search grid, a
    // consultation, a search key, Previous or Next).
    bool RegistroNaTela = false;
    // The key code of the last key-down (0 after the key-up): the checks on
    // leaving a field run only on Enter (13).
    int UltimaTecla = 0;
    // The code the next showing reads (Previous and Next); empty: the
    // current row.
    QString CodigoMostrar;

    // The CNPJ/CPF digits the duplicate test last passed, so that leaving
    // the field again does not ask twice.
    QString UltimoCgcCpf;
    // The user agreed to link the supplier to the customer of the same
    // number.
    bool VinculoAceito = false;
    // The search keys of the code field (F5): by CNPJ/CPF, by trade name.
    bool PesquisaPorCgc = false;
    bool PesquisaPorFantasia = false;

    // The customer link the checks decided and the save writes with the
    // supplier, in its transaction: the customer whose CODFORNEC becomes
    // this supplier, and the supplier that loses that customer (empty when
    // none); and the customer of the CNPJ/CPF checked whose link the user
    // declined, which lets this supplier go (empty when none). Cleared by
    // Cancel and after every save.
    struct TVinculoPendente {
        bool Pendente = false;
        QString CodCliente;
        QString FornecedorAnterior;
        QString ClienteADesvincular;
    } Vinculo;
};
