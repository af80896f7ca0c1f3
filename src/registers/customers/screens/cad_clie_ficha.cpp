/*
 * Opens the registration sheet for the customer shown on the register, reusing the sheet window if
 * one already exists. A click checks first that the sheet is not busy elsewhere and that the code
 * and document number are filled in, and only then creates or clears the window. Depending on the
 * access level it then loads the stored sheet or offers to create one from the register's fields.
 * Showing the window and marking it as called from here come last, for all levels.
 */
#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/tabela_acessos.h"
#include "core/texto/rotinas_texto.h"
#include "registers/customers/registro_cliente.h"
#include "registers/customers/screens/cad_clie.h"
#include "registers/customers/screens/ficha_cadastral.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Qt::Literals::StringLiterals;

void TFCadClie::ligarFichaCadastral()
{
    if (!controles_.Tem(u"btFichaCadastral"_s))
        return;
    connect(static_cast<QAbstractButton*>(controles_.Controle(u"btFichaCadastral"_s)), &QAbstractButton::clicked,
            this, [this] { protegido([this] { BtFichaCadastralClick(); }); });
}

void TFCadClie::BtFichaCadastralClick()
{
    TFuncoesTela::CursorEspera(true);
    // The destructor restores the cursor on every way out: the early returns, the normal end and
    // an exception.
    struct TCursorFicha {
        ~TCursorFicha() { TFuncoesTela::CursorEspera(false); }
    } cursor;

    // A reference to the shared pointer, not a copy. It is never assigned here, so the code after
    // the creation relies on the constructor storing the new window in it.
    QPointer<TFFichaCadastral>& ficha = TFFichaCadastral::Instancia();
    if (ficha && !ficha->Estado().ChamadoCadastroCliente) {
        TMessageUtil::MostrarAlerta(u"A rotina de ficha cadastral está ativa. Conclua as operações pendentes."_s);
        return;
    }
    const QString codigo = controles_.Texto(u"CodCliente"_s).trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O código do cliente não pode ser vazio."_s, nullptr, u"Alerta"_s);
        return;
    }
    // The emptiness test looks at the filtered text, so input that the filter reduces to nothing
    // is refused too.
    const QString cgcCpf = FSomenteDigitos(controles_.Texto(u"CGCCPF"_s));
    if (cgcCpf.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O CPF/CNPJ do cliente não pode ser vazio."_s, nullptr, u"Alerta"_s);
        return;
    }

    if (!ficha) {
        auto* tela = new TFFichaCadastral;
        if (QMdiArea* area = AreaPrincipal()) {
            QMdiSubWindow* janela = area->addSubWindow(tela, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                                 Qt::WindowMinimizeButtonHint);
            // Closing the subwindow deletes the sheet with it, which nulls the QPointer, and the
            // next click builds a new one. Without a main area the sheet stays a separate window.
            janela->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    TModosFichaCadastral& modos = ficha->Modos();
    modos.PLimpaCampos();
    QString nivel = FNivelAcessoNomeForm(TFFichaCadastral::NomeForm());
    if (nivel.isEmpty())
        nivel = u"0"_s;
    // This compares text, not numbers: an empty level counts as "0", and "0" and "1" skip the
    // block while "2" enters it. Skipping it, or answering no below, still opens the sheet, with
    // its fields just cleared.
    if (nivel > u"1"_s) {
        if (registro_->FExisteFichaCadastral(cgcCpf, codigo)) {
            modos.PMostraFichaCliente(cgcCpf, codigo);
        } else {
            const QString nome = controles_.Texto(u"Nome"_s);
            if (TMessageUtil::Perguntar(u"Não existe ficha cadastral para o cliente \""_s + nome + u"\".\r"_s +
                                            u"Deseja que o sistema crie uma nova ficha com os dados do cliente?"_s,
                                        u"Confirmação"_s)) {
                TClienteFichaNova cliente;
                cliente.CodCliente = codigo;
                cliente.Nome = nome;
                cliente.CgcCpf = cgcCpf;
                cliente.Endereco = controles_.Texto(u"Endereco"_s);
                cliente.Numero = controles_.Texto(u"edtNumero"_s);
                cliente.Bairro = controles_.Texto(u"Bairro"_s);
                cliente.Estado = controles_.Texto(u"Estado"_s);
                cliente.CodCidade = controles_.Texto(u"CodCidade"_s);
                cliente.Cep = controles_.Texto(u"Cep"_s);
                cliente.Fone = controles_.Texto(u"Fone"_s);
                // Prefix and number are trimmed separately and joined with no separator: " 11 "
                // and "98765" give "1198765".
                cliente.Celular = controles_.Texto(u"PrefixCelular"_s).trimmed() + controles_.Texto(u"Celular"_s).trimmed();
                cliente.EMail = controles_.Texto(u"EMail"_s);
                modos.PIncluiFichaCliente(cliente);
            }
        }
    }
    ficha->Habilitar(u"CGCCPFCLI"_s, false);
    // Inside the main area the parent is the subwindow, so that is what gets restored, even if
    // minimised, and activated.
    if (auto* janela = qobject_cast<QMdiSubWindow*>(ficha->parentWidget())) {
        janela->showNormal();
        janela->mdiArea()->setActiveSubWindow(janela);
    } else {
        ficha->show();
        ficha->raise();
        ficha->activateWindow();
    }
    // This is the flag the guard at the top tests; while it stays set, a later click may reuse the
    // open sheet.
    modos.SetChamadoCadastroCliente(true);
    // The field was disabled above, so the user cannot leave it; its exit step is called directly,
    // unless it is blank.
    if (!ficha->Texto(u"CGCCPFCLI"_s).trimmed().isEmpty())
        modos.CGCCPFCLIExit2();
}
