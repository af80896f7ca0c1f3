#pragma once

#include "invoicing/entrydialogs/invoicedata/local_entrega_controller.h"
#include "registers/customers/visao_local_entrega.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules of the window "Locais de Entrega": the places of one customer
// held in memory (the standard address "PADRÃO" first), each with its row
// number INDICE; places added, altered and removed on screen; all changes
// written at once with Gravar through TLocalEntregaController. The access
// level of the menu option "LOCENTRG" decides what may be done: "1" only
// looks, "2" includes and alters, "3" also removes.
class TLocaisEntregaTela {
public:
    using TLocal = ILocalEntregaController::TLocalEntrega;
    // A place of the list and its row number in the window.
    struct TLinha {
        TLocal Local;
        int Indice = 0;
    };

    explicit TLocaisEntregaTela(IVisaoLocalEntrega& Visao);

    // The last key pressed (0 after key up); the customer frame's too.
    quint16 UltimaTecla = 0;
    // The level of "LOCENTRG" as text.
    QString NivelAcesso;
    // IDs of stored places removed since the last save.
    QStringList Excluidos;
    // INDICE of the row open in the fields; 0 for a new place.
    int IndiceEdicao = 0;

    // Every place held, removed ones (Cancelado 1) included.
    const QList<TLinha>& Locais() const { return locais_; }
    // The places the grid shows, in its order.
    QList<TLinha> Visiveis() const;
    bool EmAlteracao() const { return emAlteracao_; }

    // States and cities read, no city listed, the level read, Gravar off.
    void FormCreate();
    // The use recorded; an empty customer code clears the screen.
    void FormShow(const QString& Titulo);
    void FormKeyDown(int Tecla) { UltimaTecla = static_cast<quint16>(Tecla); }
    void FormKeyUp() { UltimaTecla = 0; }

    // The customer code left: the frame's own exit, then the customer's
    // list loaded and the fields opened (level permitting).
    void frameClienteedCodClienteExit();

    // A field left with Enter runs its check (the postal code also fills
    // the address).
    void CampoExit(const QString& Controle);
    // The city code or chooser entered (ViaEnter: reached with Enter).
    void CidadeEnter(bool ViaEnter);
    void edtEstadoChange();
    void edtCodCidadeChange();
    // A city chosen in the chooser while it has the focus.
    void cmbMostraCidadeChange();

    bool FValidaCampo(const QString& Controle);
    bool FValidaDescricao();
    bool FValidaCep();
    bool FValidaEstado();
    bool FValidaCidade();
    bool FValidaDados();
    // 0: the fields into the list (new or the row open); 1: the grid's row
    // removed.
    void PIncluiExclui(int Opcao);
    void PPreencheEnderecoCep(const QString& Cep);
    // A single click: the row into the fields, for viewing only.
    void grdLocaisEntregaClick();
    // A double click: the row opened for alteration.
    void PEditaLocal();
    // A title click sorts by that column, ascending then descending.
    void grdLocaisEntregaTitleClick(int Coluna);
    void PFiltraCidades(const QString& Estado);
    void PLimpaCampos();
    void PLimpaTela();
    void PCamposEnabled(bool Habilitar);
    bool FHaDados() const;
    void PTestaPermissao();

    void btnInfoClick();
    void btnCepClick();
    void btnIncluirEntregaClick();
    void btnLimparEntregaClick() { PLimpaCampos(); }
    void btnGravarClick();
    void btnLimparClick() { PLimpaTela(); }
    void btnSairClick();
    // Ctrl+Delete on the grid.
    void ExcluirLinha() { PIncluiExclui(1); }
    // Esc: asks before clearing a screen with data; true when the window
    // is to close.
    bool TeclaEsc();
    // Whether the window may close, asking about unsaved changes.
    bool PodeFechar();

private:
    QString texto(const QString& Controle) const;
    QString cep() const;
    QString codigoCliente() const;
    void camposPorNivel();
    void habilitarGravar();
    void mostraLocais();
    void carregaLocais();
    void copiaLinha(const TLinha& Linha);
    void recusa(const QString& Controle, const QString& Mensagem, bool Limpar);
    bool estadoCadastrado(const QString& Estado) const;
    QString cidadeDoCodigo(const QString& Codigo) const;

    IVisaoLocalEntrega& locaisTela_;
    QList<TLinha> locais_;
    int proximoIndice_ = 1;
    QStringList estados_;
    QList<ILocalEntregaController::TCidade> cidades_;
    QList<ILocalEntregaController::TCidade> filtradas_;
    bool emAlteracao_ = false;
    int colunaOrdem_ = -1;
    bool ordemAscendente_ = true;
};
