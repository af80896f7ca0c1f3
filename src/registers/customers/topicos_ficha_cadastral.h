#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The registration sheet screen's topics as the modes (and the form) call
// them. Each is a class of its own over the screen's view and shared state
// (visao_ficha_cadastral.h, estado_ficha_cadastral.h).

// The sheet's storage: numbering, loading, the customer import, the save
// and the deletion, and the search list.
class IArmazenamentoFichaCadastral {
public:
    virtual ~IArmazenamentoFichaCadastral() = default;

    // A new empty sheet is being typed (its number is drawn by the save).
    virtual void PNovaFicha() = 0;
    // Opens the sheets of a customer (code padded to 8): false with none.
    // The first becomes the current sheet.
    virtual bool AbrirFichasCliente(const QString& CodCliente) = 0;
    // The sheets whose CGCCPFCLI is CgcCpf (empty: of CodCliente), as above.
    virtual bool AbrirFichasCgcCpf(const QString& CgcCpf, const QString& CodCliente) = 0;
    // The new sheet belongs to that customer from now on (a sheet the
    // customer register starts: the save links it, whatever its CPF/CNPJ).
    virtual void VincularCliente(const QString& CodCliente) = 0;
    // The current sheet into the controls.
    virtual void PAtribuiCampos() = 0;
    // A sheet is open (loaded or new).
    virtual bool TemFicha() const = 0;
    // The current sheet is put in edit (alteration).
    virtual void EditarFicha() = 0;
    // Closes the open sheets, dropping a pending new or edited one.
    virtual void FecharFichas() = 0;

    // The search: every sheet, or those whose name begins with Prefixo;
    // false with none. The rows are the search grid's columns in order.
    virtual bool Pesquisar(const QString& Prefixo) = 0;
    virtual QList<QStringList> LinhasPesquisa() const = 0;
    // The search row chosen becomes the current sheet.
    virtual void SelecionarLinhaPesquisa(int Linha) = 0;

    // The customer with the typed CPF/CNPJ taken into a new sheet, asking
    // first unless opened from the customer register.
    virtual void ImportarCliente() = 0;
    // Writes the sheet (after the checks passed) with the customer it links
    // or creates; true when written. Failures are shown.
    virtual bool Gravar() = 0;
    // Deletes the current sheet after the question.
    virtual void PExcluiFicha() = 0;
};

// The sheet's field checks and keyboard behaviour.
class IChecagensFichaCadastral {
public:
    virtual ~IChecagensFichaCadastral() = default;

    // OK's checks in their order: false stops the save.
    virtual bool FValidaDados() = 0;
    // The CPF/CNPJ check (with the customer import outside a save).
    virtual bool CGCCPFCLIExit2() = 0;
    // The admission month's check (alteration runs it once).
    virtual bool DataAdmissaoExit2() = 0;
    // A field entered or left (the checks run by UltimaTecla and the rules
    // of each field).
    virtual void CampoEntrado(const QString& Controle) = 0;
    virtual void CampoSaido(const QString& Controle) = 0;
    // A key pressed in the window (Qt::Key, with Shift): true when handled.
    virtual bool TeclaJanela(int Tecla, bool Shift) = 0;
    // A character typed in a box: false discards it.
    virtual bool CaractereDigitado(const QString& Controle, const QString& Texto) = 0;
};
