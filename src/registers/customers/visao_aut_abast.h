#pragma once

#include "core/interface/visao_controles.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One string grid of the supply contract as its rules see it: row 0 holds
// the titles, the data rows follow.
class IGradeTexto {
public:
    virtual ~IGradeTexto() = default;
    // The number of rows, the title row included.
    virtual int Linhas() const = 0;
    virtual void DefinirLinhas(int Linhas) = 0;
    virtual QString Celula(int Coluna, int Linha) const = 0;
    virtual void DefinirCelula(int Coluna, int Linha, const QString& Texto) = 0;
    // The current cell.
    virtual int Coluna() const = 0;
    virtual int Linha() const = 0;
    virtual void Selecionar(int Coluna, int Linha) = 0;
};

// The screen "Contrato de Abastecimento" as its engine sees it: the
// controls of controlesAutAbast::Nomes (the page control's text is the
// caption of the tab shown; a radio group's text is its chosen index; the
// term combo's text is the code it stands on), its three grids, the
// status bar, the search grid and what only the window can open.
class IVisaoAutAbast : public IVisaoControles {
public:
    // "GridPlacas", "GridProd" or "GridProdLib".
    virtual IGradeTexto& Grade(const QString& Nome) = 0;

    virtual void DefinirStatus(const QString& Texto) = 0;
    // The user's access level for the screen ("0" to "3").
    virtual QString NivelAcesso() const = 0;

    // The payment terms of the combo (code, description).
    virtual void DefinirPrazos(const QList<QPair<QString, QString>>& Prazos) = 0;

    // The search grid's rows (code, name, date) and its current row.
    virtual void DefinirGradePesquisa(const QList<QStringList>& Linhas) = 0;
    virtual int LinhaPesquisa() const = 0;
    virtual void DefinirLinhaPesquisa(int Linha) = 0;
    // The search grid in front of the window (or back behind it).
    virtual void MostrarPesquisa(bool Sim) = 0;

    // --- modal dialogs and the windows the screen opens
    // The customer search: true with the chosen code and name.
    virtual bool PesquisarCliente(QString& CodCliente, QString& Nome) = 0;
    // The product search: true with the chosen code and description.
    virtual bool PesquisarProduto(QString& CodProd, QString& Descricao) = 0;
    // The period dialog "Digite um período": true with both dates.
    virtual bool DigitarPeriodo(QDate& DataIni, QDate& DataFim) = 0;
    virtual void AbrirCadastroClientes() = 0;
    virtual void AbrirCadastroPrazos() = 0;
    virtual void AbrirClientesCF() = 0;
    virtual void Beep() = 0;
    virtual void Fechar() = 0;
};
