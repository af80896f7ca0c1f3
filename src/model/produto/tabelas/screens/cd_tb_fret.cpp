/*
 * Fills in the simple register for freights: a three-character code, a description and a value.
 * The constructor builds the fields and texts and ends by handing them to the base class, which
 * then calls the overrides here to list codes, fill the grid, show, save and delete. Rows are read
 * through cadastrosCodigo::Fretes on the connection given by Banco(), afresh at each call, so no
 * copy of them is kept in this class.
 */
#include "model/produto/tabelas/screens/cd_tb_fret.h"

#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/preenchimento.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "model/produto/tabelas/cadastro_tabela_codigo.h"
#include "model/produto/tabelas/tbfrete.h"
#include "model/produto/comum/screens/tratamento_tecla.h"
#include "printing/print_fast.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace {

// The freight value as the grid shows it.
QString freteExibido(double Valor)
{
    // A temporary edit with the same decimals and separator as the Frete field does the
    // formatting, so the grid and the field show a value alike. Change both together.
    TNumEdit e;
    e.SetDecimals(2);
    e.SetShowSeparator(true);
    e.SetValue(Valor);
    return e.TextoExibido();
}

}  // namespace

// The true passed to the base class makes Banco() return dbMovanta::atual() and not the main
// connection.
TFCdTbFret::TFCdTbFret(QWidget* Pai) : TCadastroSimples(true, Pai)
{
    setObjectName(QStringLiteral("FCdTbFret"));
    setWindowTitle(QStringLiteral("Cadastro de Fretes"));
    GridPesq->setObjectName(QStringLiteral("GridTbFrete"));
    // Coming back to the window drops whatever was under way; the search
    // types ahead in the description.
    variantes_.LargaAoVoltar = true;
    variantes_.ColunaBusca = 1;

    auto* form = new QFormLayout(AreaCampos);
    CodLocal = new QLineEdit(AreaCampos);
    CodLocal->setObjectName(QStringLiteral("CodLocal"));
    // Must agree with the width 3 used in NormalizaCodigo and in the proposal of the next code.
    CodLocal->setMaxLength(3);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(60);
    cadastroClassico::Maiusculas(Descricao);
    Frete = new TNumEdit(AreaCampos);
    Frete->setObjectName(QStringLiteral("Frete"));
    Frete->SetDecimals(2);
    Frete->SetShowSeparator(true);
    Frete->SetAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Código:"), CodLocal);
    form->addRow(QStringLiteral("Descrição:"), Descricao);
    form->addRow(QStringLiteral("Valor Frete:"), Frete);

    TTextosCadastroSimples t;
    t.VazioAlteracao = QStringLiteral("Não existe nenhuma classificação cadastrada.");
    t.VazioExclusao = QStringLiteral("Não existe nenhum classificação cadastrado.");
    t.VazioPesquisa = t.VazioExclusao;
    t.VazioConsulta = QStringLiteral("Não existe nenhuma classificação cadastrado.");
    t.VazioNavegacao = t.VazioConsulta;
    t.CodigoBranco = QStringLiteral("O campo do Código não pode ficar em branco.");
    t.CodigoJaCadastrado = QStringLiteral("Código já Cadastrado.");
    t.CodigoNaoCadastrado = QStringLiteral("Código não cadastrado.");
    t.CodigoInvalido = QStringLiteral("Código inválido.");
    t.DescricaoBranco = QStringLiteral("Descrição não pode ficar em branco.");
    // Must follow the creation of the edits and the filling of the texts, since it takes the
    // pointers and copies the texts as they are now.
    DefineSimples(CodLocal, Descricao, t);
}

TFCdTbFret::~TFCdTbFret() = default;

bool TFCdTbFret::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The freight value takes digits; of the other characters only the
    // keypad's decimal key. Enter, Backspace and the keys that type nothing
    // pass as they are.
    if (Objeto == Frete && Evento->type() == QEvent::KeyPress
        && TTratamentoTecla::FRecusaValor(*static_cast<QKeyEvent*>(Evento)))
        return true;
    return TCadastroSimples::eventFilter(Objeto, Evento);
}

// Codes are trimmed so that padding from the table does not keep them from matching the code in
// the field.
QStringList TFCdTbFret::Codigos()
{
    QStringList r;
    for (const auto& l : cadastrosCodigo::Fretes(Banco()).Linhas())
        r << l->GetCodlocal().trimmed();
    return r;
}

QStringList TFCdTbFret::TitulosPesquisa() const
{
    return {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Frete")};
}

QList<QStringList> TFCdTbFret::LinhasPesquisa()
{
    QList<QStringList> r;
    // The order begins with DESCRICAO because type-ahead searches column 1, which holds the
    // description; CODLOCAL settles equal descriptions. The position of the cells must also match
    // TitulosPesquisa.
    for (const auto& l : cadastrosCodigo::Fretes(Banco()).Linhas(QStringLiteral("DESCRICAO, CODLOCAL")))
        r << QStringList{l->GetCodlocal().trimmed(), l->GetDescricao().trimmed(), freteExibido(l->GetFrete())};
    return r;
}

QString TFCdTbFret::NormalizaCodigo(const QString& Digitado, bool& Valido)
{
    // Short codes are filled with zeros on the left, "7" becoming "007", so that they match the
    // stored form. What still does not read as an integer, such as "AB1", is refused through
    // Valido.
    const QString codigo = FStrZero(Digitado, 3);
    bool numero = false;
    codigo.toInt(&numero);
    Valido = numero;
    return codigo;
}

void TFCdTbFret::IniciaInclusao()
{
    // After 999 the first free code is proposed instead of wrapping to 000.
    const QStringList codigos = Codigos();
    // An empty table starts at "000". The proposal is only text in the field: the user can type
    // over it, and it goes through ValidaCodigo like any other code.
    CodLocal->setText(codigos.isEmpty() ? QStringLiteral("000") : cadastroTabela::ProximoCodigo(codigos, 3));
    TCadastroSimples::IniciaInclusao();
}

void TFCdTbFret::PMostraDados()
{
    // The row is read again by its code, so the fields show what the table holds now. If it is no
    // longer found, they keep their previous contents.
    const auto l = cadastrosCodigo::Fretes(Banco()).Retorna(CodigoAtual());
    if (!l)
        return;
    CodLocal->setText(l->GetCodlocal().trimmed());
    Descricao->setText(l->GetDescricao().trimmed());
    Frete->SetValue(l->GetFrete());
}

void TFCdTbFret::PGravaDados()
{
    // Only inclusion ("I") and alteration ("A") write; in any other operation the call does
    // nothing. The same letter then tells Grava whether the row is a new one.
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    TTbfrete l;
    l.SetCodlocal(CodLocal->text().trimmed());
    l.SetDescricao(Descricao->text().trimmed());
    l.SetFrete(Frete->Value());
    cadastrosCodigo::Fretes(Banco()).Grava(l, Opcao == QLatin1String("I"));
}

// The question and the deletion are the same from the form and from the grid, so the parameter is
// ignored. The code is taken from CodLocal in both cases, which means the row must already be
// shown there when this runs. False means the user declined; a failure in the transaction leaves
// as an exception, so true is returned only after the deletion went through.
bool TFCdTbFret::PExclui(bool)
{
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão do frete?")))
        return false;
    const QString codigo = CodLocal->text().trimmed();
    EmTransacao([&] {
        cadastrosCodigo::Fretes(Banco()).Exclui(codigo);
    });
    return true;
}

// ---------------------------------------------------------------- list

void TFCdTbFret::CabecalhoLista(TPrintFast& Motor)
{
    Motor.PageWidth = 80;
    THeaderData& h = Motor.HeaderData();
    h.Title1 = QStringLiteral("Listagem de Fretes");
    h.Left2 = cadastroClassico::NomeFilial();
    h.Left3 = ValoresSistema().TituloSistema;
    h.ColHeader1 = QStringLiteral("Codigo,000;Descricao,33;Frete,070");
}

void TFCdTbFret::ImprimeLista()
{
    const QString mascara = QStringLiteral("##0.00");
    // The list follows the same order as the search grid, by description and then by code.
    for (const auto& l : cadastrosCodigo::Fretes(Banco()).Linhas(QStringLiteral("DESCRICAO, CODLOCAL"))) {
        QString valor;
        PFRel->FormataNumero(mascara, valor, l->GetFrete());
        PFRel->ImprimeTexto(QString(), l->GetCodlocal().trimmed(), 1, false);
        PFRel->ImprimeTexto(QString(), l->GetDescricao().trimmed(), 8, false);
        // The value is padded on the left to the mask's six characters so that the decimals line
        // up: "7.50" gets two spaces before it and "125.00" none. A longer text is not cut, so it
        // runs past the column on the right.
        PFRel->ImprimeTexto(QString(), valor.rightJustified(mascara.size()), 70, true);
    }
}
