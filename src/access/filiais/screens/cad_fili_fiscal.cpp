// What the branch register's fiscal and accounting settings (service
// invoices, accountant, treasury account, referenced process, tax
// characteristic) add to showing, enabling, clearing, checking and saving a
// branch, and to the keys of their fields.

#include "access/filiais/cadastro_filiais_regras.h"
#include "access/filiais/screens/cad_fili.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/rotinas_texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// Needs CodEmpresa and CodCidade to hold the stored branch already: the series and the ISS Digital
// group are worked out from those fields, while Campos supplies the origin, the process and the
// tax characteristic.
void TCadFili::PMostraDadosFiscais(const TCamposFilial& Campos)
{
    const QString codigo = CodEmpresa->text().trimmed();
    PCarregaSeriesNFSe(codigo);
    PExibeSeriesNFSe();
    PExibeISSDigital();
    mostraDescricaoConta();

    // The process list of a stored branch: every process, filtered to its
    // origin; the free identification only for "9- Outros".
    const bool mostrando = mostrandoFilial_;
    // The flag gets back its former value, not false, so a caller that had already raised it still
    // finds it raised; the catch does the same, or an error would leave the screen marked as
    // showing a branch.
    mostrandoFilial_ = true;
    const int indice = Campos.cbbOrigem;
    cbbOrigem->setCurrentIndex(indice);
    try {
        CarregaProcesso(false);
        PFiltraProcessos();
    } catch (...) {
        mostrandoFilial_ = mostrando;
        throw;
    }
    const bool livre = indice == 2;
    if (livre) {
        edtNumProcesso->setText(Campos.edtNumProcesso);
    } else {
        edtNumProcesso->clear();
        // Searched only after the filter has run; a process that is not in the filtered list gives
        // -1 from findData and leaves the combo empty.
        cmbProcesso->setCurrentIndex(Campos.IdProcesso < 0 ? -1 : cmbProcesso->findData(Campos.IdProcesso));
    }
    cmbProcesso->setVisible(!livre);
    // Origin 2 shows the free text with its label, 0 and 1 the combo with its register button, and
    // -1, no origin, the combo alone.
    btnCadProcesso->setVisible(indice == 0 || indice == 1);
    edtNumProcesso->setVisible(livre);
    lblContOutrosProcessos->setVisible(livre);
    mostrandoFilial_ = mostrando;

    selecionaCaracteristica(Campos.CodCaracteristicaTributaria);
}

void TCadFili::habilitaCamposFiscais()
{
    // The series list and its buttons are enabled only while the series
    // dialog is open.
    CheckListBoxSeries->setEnabled(false);
    BitBtnMarcaTodos->setEnabled(false);
    BitBtnDesmarcaTodos->setEnabled(false);
    btnConfigAlertaFiscal->setEnabled(checagens_->FUsuarioLogadoGerente());
    PSeriePadraoNFSe();
}

// Hides as well as empties; PExibeSeriesNFSe and PExibeISSDigital bring the two groups back for a
// branch that uses them.
void TCadFili::limpaCamposFiscais()
{
    PMarcaSeries(false);
    GbSerieNFSe->hide();
    LbSerieNFSe->hide();
    SerieNFSe->hide();
    edtSenhaISS->clear();
    edtFraseISS->clear();
    gbISSDigital->hide();
    MostraCtaCtb->clear();
    MostraCidadeContador->setCurrentIndex(-1);
    PLimpaProcessos();
    PExibeCamposProcesso();
    selecionaCaracteristica(-1);
}

// The chain stops at the first failed check, so its order is the order in which problems are met.
// The default series counts only when UsaDocumentosFiscais.NFSe is set.
bool TCadFili::validaCamposFiscais()
{
    return FValidaUFContador() && FValidaCidadeContador() && FValidaEmailContador() && FValidaCpfContador() &&
           FValidaCnpjContador() && FValidaValidadeCRC() && FValidaAcessoISSDigital(edtSenhaISS) &&
           FValidaAcessoISSDigital(edtFraseISS) && (!UsaDocumentosFiscais.NFSe || FValidaSeriePadraoNFSe()) &&
           FValidaContaTesouraria();
}

// True lets the focus leave. Fields without a rule here fall through to true, so this method does
// not hold them.
bool TCadFili::aoSairDoCampoFiscal(QLineEdit* Campo)
{
    if (Campo == SerieNFSe)
        return FValidaSeriePadraoNFSe();
    if (Campo == UFContador) {
        const bool passou = FValidaUFContador();
        UltimaTecla = 0;
        return passou;
    }
    if (Campo == CodCidadeContador)
        return FValidaCidadeContador();
    if (Campo == EMailContador)
        return FValidaEmailContador();
    if (Campo == CpfContador)
        return FValidaCpfContador();
    if (Campo == CnpjContador)
        return FValidaCnpjContador();
    if (Campo == edValidadeCRC)
        return FValidaValidadeCRC();
    if (Campo == CtaCtb || Campo == MostraCtaCtb)
        return FValidaContaTesouraria();
    return true;
}

// True swallows the event, false leaves it to the widget. In the one-line key rules the condition
// describes the refused character, so a match is a refusal.
bool TCadFili::filtraTeclaFiscal(QObject* Objeto, QEvent* Evento)
{
    switch (Evento->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(Evento);
        const QString texto = k->text();
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (Objeto == UFContador)
            return texto.size() == 1 && texto.at(0).isDigit();
        // '7' passes and 'A' is refused. Backspace also carries one character, but not a printable
        // one, so without isPrint it would stop working.
        if (Objeto == edtCadEspInssCei)
            return texto.size() == 1 && texto.at(0).isPrint() && !texto.at(0).isDigit();
        if (Objeto == edtNumProcesso)
            return texto.size() == 1 && regrasFilial::FCaracterRecusadoProcessoLivre(texto.at(0));
        if ((Objeto == cbExigibilidadeISS || Objeto == CbIncentivoFiscal) && k->key() == Qt::Key_Delete) {
            static_cast<QComboBox*>(Objeto)->setCurrentIndex(-1);
            return true;
        }
        if (Objeto == MostraCidadeContador && enter) {
            // Recorded before the check and the move, so both run with Enter as the last key; the
            // key is consumed either way.
            UltimaTecla = VK_RETURN;
            if (FValidaCidadeContador())
                FocaProximo(true);
            return true;
        }
        // dialogoSeries_ is null until the dialog is first opened. Enter works like Tab here: the
        // loop seeks the next enabled, visible widget that takes Tab, and stops at the starting
        // one if there is no other.
        if (dialogoSeries_ && Objeto->isWidgetType() && pnSerie->isAncestorOf(static_cast<QWidget*>(Objeto))) {
            if (enter) {
                auto* atual = static_cast<QWidget*>(Objeto);
                QWidget* proximo = atual->nextInFocusChain();
                while (proximo != atual && !(proximo->isEnabled() && proximo->isVisible() &&
                                             (proximo->focusPolicy() & Qt::TabFocus)))
                    proximo = proximo->nextInFocusChain();
                proximo->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                dialogoSeries_->reject();
                return true;
            }
        }
        return false;
    }
    case QEvent::FocusIn:
        if (Objeto == FoneContador || Objeto == FaxContador) {
            auto* e = static_cast<QLineEdit*>(Objeto);
            e->setText(FSomenteDigitos(e->text()));
        } else if (Objeto == MostraCidadeContador || Objeto == MostraCtaCtb) {
            // Asked once the focus has settled, with the key that brought it.
            const int tecla = UltimaTecla;
            QMetaObject::invokeMethod(
                this,
                [this, Objeto, tecla] {
                    if (!static_cast<QWidget*>(Objeto)->hasFocus())
                        return;
                    const int anterior = UltimaTecla;
                    // The handlers run with the key that brought the focus, then the present one
                    // is put back. Catching inside the lambda lets the restore run after an error
                    // and keeps the exception out of the event loop.
                    UltimaTecla = tecla;
                    try {
                        if (Objeto == MostraCidadeContador)
                            MostraCidadeContadorEnter();
                        else
                            MostraCtaCtbEnter();
                    } catch (const std::exception& e) {
                        TMessageUtil::MostrarAlerta(MensagemDe(e));
                    }
                    UltimaTecla = anterior;
                },
                Qt::QueuedConnection);
        }
        return false;
    case QEvent::FocusOut:
        // Formats the phone again on leaving, since FocusIn reduced it to bare digits for editing.
        if (Objeto == FoneContador || Objeto == FaxContador) {
            auto* e = static_cast<QLineEdit*>(Objeto);
            e->setText(FFormataTelefone(e->text()));
        }
        return false;
    case QEvent::MouseButtonDblClick:
        if (Objeto == MostraCtaCtb && MostraCtaCtb->isEnabled()) {
            try {
                EscolheContaTesouraria();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(MensagemDe(e));
            }
            return true;
        }
        return false;
    default:
        return false;
    }
}
