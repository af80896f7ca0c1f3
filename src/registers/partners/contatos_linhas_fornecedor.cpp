/*
 * Holds the contacts grid of a supplier in memory and ties the product-line check list and the tax
 * combos to their codes. Preparar must run first, since it loads the lines and tax characteristics
 * whose positions the later calls translate into codes. Mostrar then fills grid and marks for a
 * supplier, the key and exit handlers edit and check the contacts, and Gravar replaces the stored
 * contacts and lines. The grid's rows and cursor live here, and the view is redrawn from them.
 */
#include "registers/partners/contatos_linhas_fornecedor.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/nome_classe.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/fornecedores/cadlinha_dao.h"
#include "model/pedidos/parceiros/fornecedores/forneccontatos_dao.h"
#include "model/pedidos/parceiros/fornecedores/linhasfornec_dao.h"
#include "registers/partners/consultas_contatos_linhas_fornecedor.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"
#include "registers/partners/visao_contatos_linhas_fornecedor.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kContatosNomeEmBranco = u"O nome do contato não pode ficar em branco."_s;
const QString kContatosDuplicados = u"Existem nomes de contatos duplicados."_s;
const QString kContatosExcluir = u"Deseja excluir este contato?"_s;
// Must match the number of titles and the Col constants; each row is created with this many empty
// cells.
const int kContatosColunas = 5;

// The item of a line: its code with three digits (more when it has more),
// " - " and its description.
QString contatosLinhasItem(int Codigo, const QString& Descricao)
{
    // Code 7 with "BEBIDAS" gives "007 - BEBIDAS", and code 1250 keeps its four digits.
    const QString codigo = Codigo > 999 ? QString::number(Codigo) : FStrZero(QString::number(Codigo), 3);
    return codigo + u" - "_s + Descricao;
}

}  // namespace

TContatosLinhasFornecedor::TContatosLinhasFornecedor(TCustomConnection* Conexao, const TEstadoCadForne& Estado,
                                                     IVisaoCadForne& Cadastro, IVisaoContatosFornecedor& Contatos,
                                                     IVisaoLinhasFornecedor& Linhas,
                                                     std::function<QString()> NivelAcesso)
    : conexao_(Conexao),
      estado_(Estado),
      cadastro_(Cadastro),
      contatos_(Contatos),
      linhasVisao_(Linhas),
      nivelAcesso_(std::move(NivelAcesso))
{
    // Only sets the state and does not touch the view, so cells can be read before anything is
    // shown.
    montaGrade();
}

// ---------------------------------------------------------------- the register's calls

void TContatosLinhasFornecedor::Preparar()
{
    // The order matters: RegimeEscolhido returns the position itself, and cmbRegimeChange takes
    // position 2 for "REGIME NORMAL".
    cadastro_.DefinirItens(u"cmbRegime"_s, {u"SIMPLES NACIONAL"_s,
                                            u"SIMPLES NACIONAL COM EXCESSO SUBLIMITE DE RECEITA BRUTA"_s,
                                            u"REGIME NORMAL"_s});
    // The blank entry at position 0 is what cmbRegimeChange selects when no detail applies.
    cadastro_.DefinirItens(u"cmbDetalhe"_s, {QString(), u"LUCRO REAL"_s, u"LUCRO PRESUMIDO"_s});
    for (const QString& c : {u"cmbRegime"_s, u"cmbDetalhe"_s, u"cmbCtbr"_s})
        cadastro_.Habilitar(c, false);
    linhasVisao_.HabilitarLinhas(false);
    PCarregaCaracteristicasTributarias();
    PCarregaLinhas();
    cadastro_.DefinirIndice(u"cmbCtbr"_s, -1);
}

// Clears what was chosen but keeps the loaded items, so Preparar need not run again.
void TContatosLinhasFornecedor::Limpar()
{
    montaGrade();
    atualizaGrade();
    for (int i = 0; i < codigosLinhas_.size(); ++i)
        linhasVisao_.MarcarLinha(i, false);
    cadastro_.DefinirIndice(u"cmbRegime"_s, -1);
    cadastro_.DefinirIndice(u"cmbDetalhe"_s, -1);
    cadastro_.DefinirIndice(u"cmbCtbr"_s, -1);
}

void TContatosLinhasFornecedor::Mostrar(const QString& CodFornec)
{
    PCarregaContatos(CodFornec);
    // Marks the lines loaded by Preparar; without them there is nothing to mark.
    PMarcaLinhasFornecedor(CodFornec);
}

// Both parts delete the supplier's rows and insert them again, and no transaction is opened here.
// The caller's must enclose the call, or a failure halfway could leave rows deleted.
void TContatosLinhasFornecedor::Gravar(const QString& CodFornec)
{
    PGravaContatos(CodFornec);
    PGravaLinhas(CodFornec);
}

void TContatosLinhasFornecedor::Habilitar(bool Sim)
{
    contatos_.HabilitarEdicaoContatos(Sim);
    linhasVisao_.HabilitarLinhas(Sim);
}

// ---------------------------------------------------------------- the grid

void TContatosLinhasFornecedor::montaGrade()
{
    titulos_ = {u"Nome Contato"_s, u"Telefone"_s, u"e-mail"_s, u"Departamento"_s, u"Fax"_s};
    // One empty row, so that the cursor on row 1 points at a row that exists.
    linhas_ = {QStringList(kContatosColunas)};
    linha_ = 1;
    coluna_ = 0;
    duplicadoReportado_ = false;
}

void TContatosLinhasFornecedor::atualizaGrade()
{
    contatos_.MostrarContatos(titulos_, linhas_, linha_, coluna_);
}

// Row 0 is the title row and row 1 is linhas_[0]. A position outside the grid gives an empty text
// instead of failing.
QString TContatosLinhasFornecedor::Celula(int Linha, int Coluna) const
{
    if (Coluna < 0 || Coluna >= kContatosColunas)
        return {};
    if (Linha == 0)
        return titulos_.at(Coluna);
    if (Linha < 1 || Linha > linhas_.size())
        return {};
    return linhas_.at(Linha - 1).at(Coluna);
}

// A position outside the data rows is ignored, so titles cannot be overwritten. The grid is not
// redrawn here.
void TContatosLinhasFornecedor::SetCelula(int Linha, int Coluna, const QString& Texto)
{
    if (Linha >= 1 && Linha <= linhas_.size() && Coluna >= 0 && Coluna < kContatosColunas)
        celula(Linha, Coluna) = Coluna == ColNome ? Texto.left(kTamanhoNome) : Texto;
}

void TContatosLinhasFornecedor::SetCursor(int Linha, int Coluna)
{
    // Out of range positions are pulled to the nearest cell: row 0 becomes 1, column 9 becomes 4.
    linha_ = qBound(1, Linha, RowCount() - 1);
    coluna_ = qBound(0, Coluna, kContatosColunas - 1);
}

void TContatosLinhasFornecedor::PCarregaContatos(const QString& CodFornec)
{
    montaGrade();
    // Removes the empty row montaGrade made, so that the first contact is on row 1.
    linhas_.clear();
    const auto contatos = TFornecContatosDao(conexao_).ContatosDoFornecedor(CodFornec);
    for (int i = 0; i < contatos->Count(); ++i) {
        const TFornecContato* c = contatos->GetItem(i);
        QStringList linha(kContatosColunas);
        linha[ColNome] = c->GetContato().left(kTamanhoNome);
        linha[ColTelefone] = FFormataTelefone(c->GetTelefone());
        linha[ColEmail] = c->GetEmail();
        linha[ColDepartamento] = c->GetDepartamento();
        linha[ColFax] = FFormataTelefone(c->GetFax());
        linhas_ << linha;
    }
    // A blank row at the end leaves room for a new contact, and gives a supplier without contacts
    // its one row.
    linhas_ << QStringList(kContatosColunas);
    atualizaGrade();
}

void TContatosLinhasFornecedor::PGravaContatos(const QString& CodFornec)
{
    TFornecContatosDao dao(conexao_);
    dao.ExcluiContatos(CodFornec);
    for (const QStringList& linha : std::as_const(linhas_)) {
        // Leaves out the blank row at the end, and also a row with other data but no name.
        if (linha.at(ColNome).trimmed().isEmpty())
            continue;
        TFornecContato c;
        c.SetCodfornec(CodFornec);
        c.SetContato(linha.at(ColNome).left(kTamanhoNome));
        // Phone and fax go through FSomenteDigitos here and FFormataTelefone when loaded, so the
        // formatting belongs to the grid and not to the table.
        c.SetTelefone(FSomenteDigitos(linha.at(ColTelefone)));
        c.SetEmail(linha.at(ColEmail));
        c.SetDepartamento(linha.at(ColDepartamento));
        c.SetFax(FSomenteDigitos(linha.at(ColFax)));
        dao.InsereContato(c);
    }
}

// Only the titles are set again; rows and cursor stay as they were.
void TContatosLinhasFornecedor::tbsContatosShow()
{
    titulos_ = {u"Nome Contato"_s, u"Telefone"_s, u"E-mail"_s, u"Departamento"_s, u"Fax"_s};
    atualizaGrade();
}

bool TContatosLinhasFornecedor::GridContatosKeyPress(int Coluna, QChar Caractere)
{
    // The other columns take any character; phone and fax take digits, Backspace and the usual
    // phone punctuation.
    if (Coluna != ColTelefone && Coluna != ColFax)
        return true;
    return Caractere.isDigit() || Caractere == u'\b' || Caractere == u'.' || Caractere == u' ' || Caractere == u'('
           || Caractere == u')' || Caractere == u'-';
}

void TContatosLinhasFornecedor::GridContatosKeyDown(Tecla Tecla)
{
    switch (Tecla) {
    case Tecla::Enter: {
        // After a duplicate was reported the cell is left as it is. Otherwise Enter puts e-mails
        // in lower case and the other columns in upper case.
        if (!duplicadoReportado_) {
            QString& c = celula(linha_, coluna_);
            c = coluna_ == ColEmail ? c.toLower() : c.toUpper();
        }
        // The cursor cannot move on from a row without a name; it goes back to the name column.
        if (celula(linha_, ColNome).trimmed().isEmpty()) {
            TMessageUtil::MostrarInformacao(kContatosNomeEmBranco, nullptr, u"Informação"_s);
            coluna_ = ColNome;
            atualizaGrade();
            contatos_.FocarContatos();
            return;
        }
        if (coluna_ < kContatosColunas - 1) {
            ++coluna_;
        } else {
            // From the last column Enter goes to the last row of the grid, not to the next one.
            // With two named rows a third is added and the cursor lands on its name; a last row
            // still without a name is used as it is.
            if (!linhas_.last().at(ColNome).trimmed().isEmpty())
                linhas_ << QStringList(kContatosColunas);
            linha_ = RowCount() - 1;
            coluna_ = ColNome;
        }
        contatos_.FocarContatos();
        break;
    }
    case Tecla::Delete: {
        const QString& modo = estado_.Opcao;
        const QString nivel = nivelAcesso_ ? nivelAcesso_() : QString();
        // The question comes last in the condition, so the user is asked only when mode and access
        // level allow the deletion.
        if ((modo == u"I"_s || modo == u"A"_s) && nivel != u"1"_s && nivel != u"2"_s
            && TMessageUtil::Perguntar(kContatosExcluir, u"Confirmação"_s)) {
            if (linhas_.size() > 1) {
                linhas_.removeAt(linha_ - 1);
                // The cursor stays on its row number, which now holds the following contact. After
                // deleting the last of three rows it moves from 3 to 2.
                linha_ = qMin(linha_, RowCount() - 1);
            } else {
                // The only data row stays, emptied: the grid keeps one.
                linhas_[0] = QStringList(kContatosColunas);
            }
        }
        break;
    }
    case Tecla::Outra:
        // Returns before the flag is reset and the grid redrawn, so other keys leave both alone.
        return;
    }
    duplicadoReportado_ = false;
    atualizaGrade();
}

// A phone or fax under the cursor is formatted before the check, because leaving the grid ends its
// editing. False means that a duplicate was found and the focus was sent back.
bool TContatosLinhasFornecedor::GridContatosExit()
{
    if (coluna_ == ColTelefone || coluna_ == ColFax) {
        QString& c = celula(linha_, coluna_);
        c = FFormataTelefone(c);
        atualizaGrade();
    }
    return FValidaContatos();
}

bool TContatosLinhasFornecedor::FValidaContatos()
{
    // In "C" the names are not checked.
    if (estado_.Opcao == u"C"_s)
        return true;
    // Names are compared trimmed and without case, as the key of the table
    // would take them.
    for (int r = 0; r < linhas_.size(); ++r) {
        const QString nome = linhas_.at(r).at(ColNome).trimmed().toUpper();
        if (nome.isEmpty())
            continue;
        for (int k = 0; k < linhas_.size(); ++k) {
            if (k == r)
                continue;
            const QString outro = linhas_.at(k).at(ColNome).trimmed();
            if (outro.isEmpty() || outro.toUpper() != nome)
                continue;
            TMessageUtil::MostrarAlerta(kContatosDuplicados);
            // The name emptied is that of the cursor's row, whichever pair of rows matched.
            celula(linha_, ColNome).clear();
            coluna_ = ColNome;
            // Tells the next Enter to leave the text of the cell alone.
            duplicadoReportado_ = true;
            atualizaGrade();
            contatos_.FocarContatos();
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- product lines

void TContatosLinhasFornecedor::PCarregaLinhas()
{
    // Codes and items are filled in the same loop, so position i in the view always stands for
    // codigosLinhas_[i]. Marking and saving depend on this.
    codigosLinhas_.clear();
    QStringList itens;
    const auto linhas = TCadLinhaDao(conexao_).LinhasPorDescricao();
    for (int i = 0; i < linhas->Count(); ++i) {
        const TLinhaProduto* l = linhas->GetItem(i);
        codigosLinhas_ << l->GetCodlinha();
        itens << contatosLinhasItem(l->GetCodlinha(), l->GetDescricao());
    }
    linhasVisao_.DefinirLinhas(itens);
}

void TContatosLinhasFornecedor::PMarcaLinhasFornecedor(const QString& CodFornec)
{
    const QList<int> doFornecedor = TLinhasFornecDao(conexao_).LinhasDoFornecedor(CodFornec);
    // A set makes each lookup quick and lets a repeated line count once.
    const QSet<int> marcadas(doFornecedor.cbegin(), doFornecedor.cend());
    for (int i = 0; i < codigosLinhas_.size(); ++i)
        linhasVisao_.MarcarLinha(i, marcadas.contains(codigosLinhas_.at(i)));
}

void TContatosLinhasFornecedor::PGravaLinhas(const QString& CodFornec)
{
    TLinhasFornecDao dao(conexao_);
    // Deleting first means that an unmarked line disappears from the table simply by not being
    // inserted again.
    dao.ExcluiLinhas(CodFornec);
    for (int i = 0; i < codigosLinhas_.size(); ++i)
        if (linhasVisao_.LinhaMarcada(i))
            dao.InsereLinha(CodFornec, codigosLinhas_.at(i));
}

// ---------------------------------------------------------------- tax settings

void TContatosLinhasFornecedor::PCarregaCaracteristicasTributarias()
{
    QList<QPair<QString, int>> lidas;
    try {
        lidas = TConsultasContatosLinhasFornecedor(conexao_).CaracteristicasTributarias();
    } catch (const std::exception& e) {
        // Raised again as the project's Exception, with the message and the name of the original
        // class between carriage returns.
        throw Exception(u"\r"_s + MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
    }
    // An empty result leaves the previous characteristics and the combo's items in place.
    if (lidas.isEmpty())
        return;
    // Kept in the combo's order, so that a position leads to its code.
    caracteristicas_ = lidas;
    QStringList descricoes;
    for (const auto& [descricao, codigo] : std::as_const(caracteristicas_))
        descricoes << descricao;
    cadastro_.DefinirItens(u"cmbCtbr"_s, descricoes);
    cadastro_.DefinirIndice(u"cmbCtbr"_s, -1);
}

void TContatosLinhasFornecedor::cmbRegimeChange()
{
    if (cadastro_.Indice(u"cmbRegime"_s) == 2) {
        cadastro_.Habilitar(u"cmbDetalhe"_s, true);
        return;
    }
    // The detail goes to the blank entry, not to -1, so DetalheEscolhido then returns 0 and not
    // kSemEscolha.
    cadastro_.DefinirIndice(u"cmbDetalhe"_s, 0);
    cadastro_.Habilitar(u"cmbDetalhe"_s, false);
}

int TContatosLinhasFornecedor::CaracteristicaEscolhida() const
{
    const int i = cadastro_.Indice(u"cmbCtbr"_s);
    // Returns the code paired with the chosen description, not its position in the combo.
    return i >= 0 && i < caracteristicas_.size() ? caracteristicas_.at(i).second : kSemEscolha;
}

int TContatosLinhasFornecedor::RegimeEscolhido() const
{
    const int i = cadastro_.Indice(u"cmbRegime"_s);
    return i < 0 ? kSemEscolha : i;
}

int TContatosLinhasFornecedor::DetalheEscolhido() const
{
    const int i = cadastro_.Indice(u"cmbDetalhe"_s);
    return i < 0 ? kSemEscolha : i;
}

void TContatosLinhasFornecedor::MostrarConfiguracoes(int Regime, int Detalhe, int Caracteristica)
{
    // Stored values are combo positions, so anything outside 0 to 2 shows no choice.
    cadastro_.DefinirIndice(u"cmbRegime"_s, Regime >= 0 && Regime <= 2 ? Regime : -1);
    cadastro_.DefinirIndice(u"cmbDetalhe"_s, Detalhe >= 0 && Detalhe <= 2 ? Detalhe : -1);
    // The reverse of CaracteristicaEscolhida: the code is searched for its position, and one that
    // is not in the list leaves the combo without a choice.
    int indice = -1;
    for (int i = 0; i < caracteristicas_.size(); ++i)
        if (caracteristicas_.at(i).second == Caracteristica) {
            indice = i;
            break;
        }
    cadastro_.DefinirIndice(u"cmbCtbr"_s, indice);
}
