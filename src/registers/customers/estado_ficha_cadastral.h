#pragma once

#include <QString>

// The registration sheet screen's state that its storage, checks and modes
// read and change. A topic's own working values stay in its own class.
struct TEstadoFichaCadastral {
    // "" idle, "I" inclusion, "A" alteration, "E" exclusion, "P" search.
    QString Opcao;
    // The search was left with Voltar while it showed sheets: the next
    // alteration asks for a code.
    bool PesquisaAbandonada = false;
    // The entry controls are editable.
    bool CamposLiberados = false;
    // OK is running its checks and the save.
    bool Gravando = false;
    // A stored sheet was chosen (code box, search grid or customer register).
    bool FichaSelecionada = false;
    // The customer's data were taken from CLIENTE for the typed CPF/CNPJ.
    bool ClienteImportado = false;
    // The key code of the last key-down in the window, 0 after the key-up
    // (a field left with Tab or by the mouse finds 0).
    int UltimaTecla = 0;
    // Working copy of the letter typed in a one-letter box.
    QString Letra;
    // Opened from the customer register: the import runs without asking.
    bool ChamadoCadastroCliente = false;
    // The sheet's CGCCPFCLI as it was before the save copied the typed
    // number over it: the customer is updated only when its CGCCPF equals it.
    QString CgcCpfAnterior;

    // Read when the screen is created.
    // PARACAD.BloqCgcInvCli "S": a blank or invalid CPF/CNPJ blocks the save.
    bool BloqCgcInvCli = false;
    // PARAFAT.BloqueiaCpfCgc "0": a CPF/CNPJ of another sheet blocks the save.
    bool BloqueiaCpfCgc = false;
    // PARACAD.MascaraTelefone and CodClienteEmp as stored.
    QString MascaraTelefone;
    QString CodClienteEmp;
};
