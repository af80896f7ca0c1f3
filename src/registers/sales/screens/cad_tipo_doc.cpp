/*
 * Keeps the document types on TCadastroSimples, a simpler base than the one its sibling registers
 * use. The constructor supplies the two fields and the messages, and the overrides supply the
 * codes, the search rows, the showing, the saving and the deleting, through a
 * TCadastroTiposDocumentoBO made on the spot. The type itself is the key: the user types it in an
 * inclusion, and CodigoAtual gives it for a record being shown or altered.
 */
#include "registers/sales/screens/cad_tipo_doc.h"

#include "core/funcoes/message_util.h"
#include "printing/print_fast.h"
#include "registers/sales/cadastro_tipos_documento_bo.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

const QString kSemTipo = QStringLiteral("Nenhum tipo de documento cadastrado.");

}  // namespace

TCadTipoDoc::TCadTipoDoc(QWidget* Pai) : TCadastroSimples(true, Pai)
{
    setObjectName(QStringLiteral("CadTipoDoc"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Documentos"));
    // The grid belongs to the base and already exists here; only its object name is changed.
    GridPesq->setObjectName(QStringLiteral("DBGrid1"));

    auto* form = new QFormLayout(AreaCampos);
    TipoDocto = new QLineEdit(AreaCampos);
    TipoDocto->setObjectName(QStringLiteral("TipoDocto"));
    TipoDocto->setMaxLength(2);
    cadastroClassico::Maiusculas(TipoDocto);
    DescTipo = new QLineEdit(AreaCampos);
    DescTipo->setObjectName(QStringLiteral("DescTipo"));
    DescTipo->setMaxLength(15);
    cadastroClassico::Maiusculas(DescTipo);
    form->addRow(QStringLiteral("Tipo"), TipoDocto);
    form->addRow(QStringLiteral("Descrição"), DescTipo);

    TTextosCadastroSimples t;
    // The same text serves the five operations that can meet an empty register.
    t.VazioAlteracao = kSemTipo;
    t.VazioExclusao = kSemTipo;
    t.VazioConsulta = kSemTipo;
    t.VazioPesquisa = kSemTipo;
    t.VazioNavegacao = kSemTipo;
    t.CodigoBranco = QStringLiteral("Tipo não pode ficar em branco.");
    t.CodigoJaCadastrado = QStringLiteral("Código já cadastrado.");
    t.CodigoNaoCadastrado = QStringLiteral("Tipo inválido.");
    t.DescricaoBranco = QStringLiteral("Descrição não pode ficar em branco.");
    // Called once the fields exist and the texts are filled in, as it takes all of them.
    DefineSimples(TipoDocto, DescTipo, t);
    // The grid's model keeps the type first (the key); the grid shows the
    // description first and types ahead in it. Delete there does nothing.
    variantes_.ColunaBusca = 1;
    variantes_.ExcluiNaPesquisa = TVariantesCadastro::ExclusaoNaPesquisa::Nenhuma;
    // Coming back to the window while idle reads the user's level anew.
    variantes_.ReleNivelOcioso = true;
    variantes_.EscondeSairNaPesquisa = true;
}

TCadTipoDoc::~TCadTipoDoc() = default;

void TCadTipoDoc::OpcaoPesquisa()
{
    TCadastroSimples::OpcaoPesquisa();
    QHeaderView* cabecalho = GridPesq->horizontalHeader();
    // Only the display order changes: logical column 1, the description, moves to the front, while
    // the model keeps the type in column 0. With the description already in front nothing is
    // moved.
    if (cabecalho->visualIndex(1) != 0)
        cabecalho->moveSection(cabecalho->visualIndex(1), 0);
}

QString TCadTipoDoc::NormalizaCodigo(const QString& Digitado, bool& Valido)
{
    // No typed text is refused for its form; it is only put in capitals, so "ab" is looked up as
    // "AB".
    Valido = true;
    return Digitado.toUpper();
}

QStringList TCadTipoDoc::Codigos()
{
    return TCadastroTiposDocumentoBO(Banco()).Tipos();
}

QStringList TCadTipoDoc::TitulosPesquisa() const
{
    return {QStringLiteral("Tipo de Docto"), QStringLiteral("Descrição")};
}

// Cells follow the order of TitulosPesquisa, and the type must stay first because it is the key;
// column 1 is the one variantes_.ColunaBusca searches.
QList<QStringList> TCadTipoDoc::LinhasPesquisa()
{
    QList<QStringList> r;
    for (const auto& t : TCadastroTiposDocumentoBO(Banco()).Lista(true))
        r << QStringList{t->GetTipodocto().trimmed(), t->GetDesctipo().trimmed()};
    return r;
}

void TCadTipoDoc::PMostraDados()
{
    // The fields are left untouched if the current type has no record.
    const auto t = TCadastroTiposDocumentoBO(Banco()).Retorna(CodigoAtual());
    if (!t)
        return;
    TipoDocto->setText(t->GetTipodocto().trimmed());
    DescTipo->setText(t->GetDesctipo().trimmed());
}

void TCadTipoDoc::PGravaDados()
{
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    const bool inclusao = Opcao == QLatin1String("I");
    // A new type comes from the field, but an alteration uses the current code, so the text in the
    // field cannot redirect the save to another record.
    const QString tipo = inclusao ? TipoDocto->text().trimmed() : CodigoAtual();
    TCadastroTiposDocumentoBO(Banco()).Grava(tipo, DescTipo->text().toUpper(), inclusao);
}

bool TCadTipoDoc::PExclui(bool)
{
    const QString tipo = TipoDocto->text().trimmed();
    TCadastroTiposDocumentoBO bo(Banco());
    // Zeroed ahead of the three ways out, so a refused, a declined and a completed deletion all
    // leave no last key behind.
    UltimaTecla = 0;
    // A type in use gets the alert and no question, and nothing is deleted.
    if (bo.EmUso(tipo)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não é possível excluir pois este registro está sendo utilizado por outras tabelas."));
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão deste tipo de documento?")))
        return false;
    bo.Exclui(tipo);
    return true;
}

// ---------------------------------------------------------------- list

void TCadTipoDoc::CabecalhoLista(TPrintFast& Motor)
{
    cadastroClassico::CabecalhoLista(Motor, 77, QStringLiteral("Relatorio Tipos de Documentos"),
                                     QStringLiteral("Tipo de Documento,000;Descricao,050"));
}

void TCadTipoDoc::ImprimeLista()
{
    for (const auto& t : TCadastroTiposDocumentoBO(Banco()).Lista()) {
        // The type is printed five columns in, under a title that starts at 000, while the
        // description shares position 50 with its title.
        PFRel->ImprimeTexto(QString(), t->GetTipodocto(), 5, false);
        PFRel->ImprimeTexto(QString(), t->GetDesctipo(), 50, true);
    }
}
