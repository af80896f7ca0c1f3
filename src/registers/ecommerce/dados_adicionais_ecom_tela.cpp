/*
 * Runs the window through its view: fills the controls from the caller's values and the lent
 * record, checks them on OK and writes them back into a record. FormCreate must come first,
 * because the integration kind it reads decides the branches of nearly every later step; Preparar
 * then keeps the record, and FormActivate builds the category tree before showing the record,
 * whose categories are matched against the nodes. The tree and the gallery live here in nos_ and
 * imagens_ and the view is told of each change, while typed text stays in the view and is read
 * back on OK. Pictures from the record, the register and the user all end in PAdicionaImagem.
 * Closing passes through PodeFechar, and a newly made record leaves by ExtrairNovo.
 */
#include "registers/ecommerce/dados_adicionais_ecom_tela.h"

#include "core/datas/date_util.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/instalacao/mapeamento_caminhos.h"
#include "core/rede/cliente_http.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraecom.h"
#include "params/vendas/paraecom_produto.h"
#include "registers/ecommerce/consultas_dados_adic_ecom.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTelaDadosAdicInvalido = u"Caminho das imagens inválido. Verifique nos parâmetros do módulo integrador."_s;
const QString kTelaDadosAdicGrande = u"Tamanho da imagem deve ser menor que 500kb."_s;

// A masked date edit holding no digit is empty ("  /  /    ").
bool telaDadosAdicDataVazia(const QString& Texto)
{
    // One digit is enough to count as filled, so a half-typed date goes on to be completed or
    // refused instead of being taken as absent.
    for (const QChar c : Texto)
        if (c.isDigit())
            return false;
    return true;
}

// Text that cannot be read as a number counts as 0, so the checks for a price above zero treat it
// like an empty box.
double telaDadosAdicNumero(const QString& Texto)
{
    return formatoBR::lerNumero(Texto.trimmed()).value_or(0);
}

// Check boxes are read and set through the view as the texts "S" and "N".
QString telaDadosAdicSN(bool Sim)
{
    return Sim ? u"S"_s : u"N"_s;
}

// The address is read from the network only when it is one of http or
// https; any other text names a file.
bool telaDadosAdicEndereco(const QString& Texto)
{
    const QString t = Texto.trimmed().toLower();
    return t.startsWith(u"http://"_s) || t.startsWith(u"https://"_s);
}

}  // namespace

TDadosAdicionaisEcomTela::TDadosAdicionaisEcomTela(IVisaoDadosAdicionaisEcom& Visao, TSQLConnection* Conexao)
    : v_(Visao), conexao_(Conexao)
{
}

// Defined here and not in the header, where TDadosadicecom is only declared: the unique_ptr member
// needs the complete type to delete it.
TDadosAdicionaisEcomTela::~TDadosAdicionaisEcomTela() = default;

void TDadosAdicionaisEcomTela::FormCreate()
{
    atributos_ = TConsultasDadosAdicEcom(conexao_).AtributosGrade();
    v_.MostrarAtributos(atributos_);
    const auto paraecom = ParametrosDaConexao(conexao_)->RetornaParaecom(ValoresLogin().FilialLogada);
    // A branch without a PARAECOM row gets kind 0, which follows the path of the kinds that keep
    // an images folder.
    tipoIntegracao_ = paraecom ? paraecom->GetTipointegracao() : 0;
    // Hidden until Preparar shows the levels the grade kind needs. PMostraDados and
    // PAtualizaDadosAdic later use this visibility to decide whether an attribute is shown and
    // stored.
    for (const QString& c : {u"lblAtributo1"_s, u"edtCodAtributo1"_s, u"lkpAtributo1"_s, u"lblAtributo2"_s,
                             u"edtCodAtributo2"_s, u"lkpAtributo2"_s})
        v_.Mostrar(c, false);
    v_.DefinirTexto(u"cbCondicao"_s, u"Novo"_s);
}

void TDadosAdicionaisEcomTela::Preparar(const TAberturaDadosAdicEcom& Abertura, TDadosadicecom* Dados)
{
    if (!Abertura.CodProd.isEmpty())
        v_.DefinirTexto(u"edtCodProd"_s, Abertura.CodProd);
    if (!Abertura.Descricao.isEmpty()) {
        v_.DefinirTexto(u"edtDescricao"_s, Abertura.Descricao);
        v_.DefinirTexto(u"edtNomeProd"_s, Abertura.Descricao);
    }
    // This price, like the name above, is a starting value: PMostraDados replaces it when a record
    // was lent.
    v_.DefinirTexto(u"edtPreco"_s, formatoBR::numero(Abertura.Preco, 2, false));
    if (Abertura.TipoGrade == 1) {
        v_.DefinirTexto(u"lblAtributo1"_s, u"Atributo de grade"_s);
        for (const QString& c : {u"lblAtributo1"_s, u"edtCodAtributo1"_s, u"lkpAtributo1"_s})
            v_.Mostrar(c, true);
    } else if (Abertura.TipoGrade == 3) {
        v_.DefinirTexto(u"lblAtributo1"_s, u"Atributo 1º nível de grade"_s);
        v_.DefinirTexto(u"lblAtributo2"_s, u"Atributo 2º nível de grade"_s);
        for (const QString& c : {u"lblAtributo1"_s, u"edtCodAtributo1"_s, u"lkpAtributo1"_s, u"lblAtributo2"_s,
                                 u"edtCodAtributo2"_s, u"lkpAtributo2"_s})
            v_.Mostrar(c, true);
    }
    // A lent record brings its own descriptions and pictures in PMostraDados, so the product's are
    // offered only without one. Loading the register's picture too would put an extra one in the
    // gallery.
    if (tipo2() && !Dados) {
        v_.SetConteudoHTML(u"htmlDescricaoCompleta"_s, Abertura.Descricao2);
        v_.SetConteudoHTML(u"htmlBreveDescricao"_s, Abertura.Descricao3);
        if (!Abertura.ArquivoFoto.isEmpty())
            PAdicionaImagemArquivo(Abertura.ArquivoFoto);
    }
    // Only kept here; the values reach the controls in PMostraDados, once the tree exists.
    dados_ = Dados;
}

void TDadosAdicionaisEcomTela::PConfiguraIntegracao()
{
    v_.MostrarPagina(u"pgcInfo"_s, u"tabInfoPrestashop"_s);
    if (!tipo2())
        return;
    // The name, price, shop and offer fields hidden here are also the ones PAtualizaDadosAdic
    // leaves untouched for kind 2.
    for (const QString& c : {u"chkMostrarNaLoja"_s, u"lblNomeProd"_s, u"edtNomeProd"_s, u"lblPreco"_s,
                             u"edtPreco"_s, u"chkEmOferta"_s})
        v_.Mostrar(c, false);
    v_.MostrarPagina(u"pgcInfo"_s, u"tabPrecoPromocao"_s);
    v_.DefinirTexto(u"lblUrlFoto"_s, u"Imagem"_s);
    v_.DefinirTexto(u"lblDescricaoCompleta"_s, u"Descrição Estendida"_s);
    v_.DefinirTexto(u"lblBreveDescricao"_s, u"Descrição Resumida"_s);
    v_.DefinirTexto(u"lblGaleria"_s, u"Galeria de imagens"_s);

    const auto campos = ParametrosDaConexao(conexao_)->ListaParaecom_produto(TCondicaoSQL());
    // No list counts as no rows, and then the controls keep the enabled state they already had.
    const int quantidade = campos ? campos->Count() : 0;
    for (int i = 0; i < quantidade; ++i) {
        const TParaecom_produto& campo = *campos->GetItem(i);
        // Trimmed and in capitals, so padding or letter case in the stored field name does not
        // stop it from matching.
        const QString nome = campo.GetCampo().trimmed().toUpper();
        QStringList controles;
        if (nome == u"CATEGORIA")
            controles = {u"lblCategorias"_s, u"tvCategorias"_s};
        else if (nome == u"FOTO")
            controles = {u"lblUrlFoto"_s, u"lblGaleria"_s, u"gbFotos"_s, u"btnProcurar"_s, u"btnAdicionar"_s,
                         u"btnRemover"_s, u"grdGaleria"_s, u"edtUrlFoto"_s};
        else if (nome == u"DESCRICAOCOMPLETA")
            controles = {u"lblDescricaoCompleta"_s, u"htmlDescricaoCompleta"_s};
        else if (nome == u"BREVEDESCRICAO")
            controles = {u"lblBreveDescricao"_s, u"htmlBreveDescricao"_s};
        // A field name not listed above leaves the list empty and changes nothing. The enabled
        // state set here also decides which checks btnBtOkClick makes for kind 2.
        for (const QString& c : controles)
            v_.Habilitar(c, campo.GetEnviar() != 0);
    }
    // The descriptions page stays visible while at least one of its two editors is enabled. The
    // test comes after the loop because both states must be final.
    if (quantidade > 0)
        v_.Mostrar(u"tabDescricao"_s,
                   v_.Habilitado(u"htmlDescricaoCompleta"_s) || v_.Habilitado(u"htmlBreveDescricao"_s));
    if (v_.Habilitado(u"tvCategorias"_s))
        v_.Focar(u"tvCategorias"_s);
}

void TDadosAdicionaisEcomTela::FormActivate()
{
    // Loaded once per showing: a later activation (after a message box)
    // keeps what the user changed.
    if (!nos_.isEmpty() || !carregadas_.isEmpty())
        return;
    // "0" is the code of the root. Putting it in the set marks the loading as done even when there
    // are no categories, and keeps a chain that leads back to the root from being walked again.
    carregadas_.insert(u"0"_s);
    PCarregaCategorias(u"0"_s, -1);
    // The view gets the whole list once, after the recursion, when every parent index is final.
    v_.MostrarCategorias(nos_);
    // Must follow the tree: the record's categories are ticked by looking for their codes in nos_.
    PMostraDados();
    v_.MostrarPagina(u"pgcDados"_s, u"tabDadosIniciais"_s);
}

// Walks depth first, appending each node before its own children. With A holding B, and C beside
// A, the list is A (index 0, parent -1), B (index 1, parent 0), C (index 2, parent -1).
// PAlternaMarca depends on this order.
void TDadosAdicionaisEcomTela::PCarregaCategorias(const QString& CodPai, int NoPai)
{
    const auto filhas = TConsultasDadosAdicEcom(conexao_).CategoriasFilhas(CodPai);
    for (const auto& [codigo, descricao] : filhas) {
        // Each category once: a category under two parents, or a chain that
        // leads back to itself, is not walked again.
        if (carregadas_.contains(codigo))
            continue;
        // Entered before descending; otherwise a category found again below itself would recurse
        // without end.
        carregadas_.insert(codigo);
        nos_.append({codigo, descricao, CodPai == u"0" ? -1 : NoPai, false});
        // The node just appended is the last one, so size minus one is its index and becomes the
        // parent index of its children.
        PCarregaCategorias(codigo, static_cast<int>(nos_.size()) - 1);
    }
}

// Changes the node and the view's tick together. Ticks should go through here, since OK reads nos_
// and not the view.
void TDadosAdicionaisEcomTela::marcar(int No, bool Sim)
{
    nos_[No].Marcado = Sim;
    v_.MarcarCategoria(No, Sim);
}

void TDadosAdicionaisEcomTela::PAlternaMarca(int No)
{
    // Ignores an index outside the list, such as -1 for no node.
    if (No < 0 || No >= nos_.size())
        return;
    // Climbs by parent index until -1, so the node and its whole chain of ancestors end up ticked.
    // Siblings are not touched.
    if (!nos_[No].Marcado) {
        for (int n = No; n >= 0; n = nos_[n].Pai)
            marcar(n, true);
        return;
    }
    // Children always follow their parent in the list.
    QSet<int> ramo{No};
    // One forward pass finds the whole branch, as a parent has a lower index than its children.
    // For A(0), B(1, parent 0), C(2, parent 1), D(3, parent -1), unticking A collects B, then C
    // through B, and leaves D alone.
    marcar(No, false);
    for (int n = No + 1; n < nos_.size(); ++n)
        if (ramo.contains(nos_[n].Pai)) {
            // Added even when the node is not ticked itself, so that ticked nodes further down the
            // branch are still reached.
            ramo.insert(n);
            if (nos_[n].Marcado)
                marcar(n, false);
        }
}

// An invalid date empties the box, which the rest of the code reads as no date given.
void TDadosAdicionaisEcomTela::mostrarData(const QString& Controle, const QDateTime& Data)
{
    v_.DefinirTexto(Controle, Data.isValid() ? formatoBR::data(Data.date()) : QString());
}

void TDadosAdicionaisEcomTela::PMostraDados()
{
    // Without a record the values Preparar put on the window stay as they are.
    if (!dados_)
        return;
    const TDadosadicecom& d = *dados_;
    // A record without a code keeps the one Preparar showed.
    if (!d.GetCodprod().isEmpty())
        v_.DefinirTexto(u"edtCodProd"_s, d.GetCodprod());
    v_.DefinirTexto(u"edtNomeProd"_s, d.GetNomeprod());
    v_.DefinirTexto(u"edtPreco"_s, formatoBR::numero(d.GetPreco(), 2, false));
    v_.DefinirTexto(u"chkEmOferta"_s, telaDadosAdicSN(d.GetEmoferta() == u"S"));
    v_.DefinirTexto(u"chkMostrarNaLoja"_s, telaDadosAdicSN(d.GetMostranaloja() == u"S"));
    const QStringList condicoes = v_.Itens(u"cbCondicao"_s);
    // The condition is stored as a position in the combo's items. A number outside the list leaves
    // the current choice, which FormCreate set to "Novo".
    if (d.GetCondicao() >= 0 && d.GetCondicao() < condicoes.size())
        v_.DefinirTexto(u"cbCondicao"_s, condicoes.at(d.GetCondicao()));
    v_.DefinirTexto(u"edtCodBarras"_s, d.GetCodbarras());
    v_.DefinirTexto(u"edtAltura"_s, formatoBR::numero(d.GetAltura(), 2, false));
    v_.DefinirTexto(u"edtLargura"_s, formatoBR::numero(d.GetLargura(), 2, false));
    v_.DefinirTexto(u"edtProfundidade"_s, formatoBR::numero(d.GetProfundidade(), 2, false));
    v_.DefinirTexto(u"edtPalavrasChave"_s, d.GetPalavraschave());
    // Tests what Preparar showed for the grade kind. The code goes to both the box and the lookup,
    // which is set by code and not by description.
    if (v_.Visivel(u"edtCodAtributo1"_s)) {
        v_.DefinirTexto(u"edtCodAtributo1"_s, d.GetCodatributo1());
        v_.DefinirTexto(u"lkpAtributo1"_s, d.GetCodatributo1());
    }
    if (v_.Visivel(u"edtCodAtributo2"_s)) {
        v_.DefinirTexto(u"edtCodAtributo2"_s, d.GetCodatributo2());
        v_.DefinirTexto(u"lkpAtributo2"_s, d.GetCodatributo2());
    }
    v_.DefinirTexto(u"edtMetaDescricao"_s, d.GetMetadescricao());
    v_.SetConteudoHTML(u"htmlDescricaoCompleta"_s, d.GetDescricaocompleta());
    v_.SetConteudoHTML(u"htmlBreveDescricao"_s, d.GetDescricaoBreve());

    // The record holds bare file names when there is an images folder and full paths for kind 2,
    // where the prefix is empty. The folder is asked for inside the loop, so a record without
    // pictures does not raise the error of an invalid folder.
    for (const QString& imagem : d.Imagens)
        PAdicionaImagem(FDiretorioImagens() + imagem);

    // The codes are gathered in a set first, so the tree is walked once however many categories
    // the product has.
    QSet<QString> doProduto;
    for (qsizetype i = 0; i < d.Categorias.Count(); ++i)
        doProduto.insert(d.Categorias.Item(i).GetCodCategoria().trimmed());
    for (int n = 0; n < nos_.size(); ++n)
        if (doProduto.contains(nos_[n].Codigo)) {
            // Ticks exactly the stored categories; PAlternaMarca is not used here because it would
            // tick ancestors the record does not hold.
            marcar(n, true);
            v_.ExpandirPai(n);
        }
    if (!nos_.isEmpty())
        v_.MostrarPrimeiraCategoria();

    if (tipo2()) {
        mostrarData(u"edtDataInicio"_s, d.GetDataInicioPromocao());
        mostrarData(u"edtDataFim"_s, d.GetDataFimPromocao());
        v_.DefinirTexto(u"edtPrecoPromocao"_s, formatoBR::numero(d.GetPrecoPromocao(), 2, false));
    }
}

QString TDadosAdicionaisEcomTela::FDiretorioImagens()
{
    // An empty prefix lets callers join it to a full path without a special case.
    if (tipo2())
        return {};
    // Kept after the first success, so the parameters and the disk are not read for each picture.
    // PodeFechar drops it.
    if (!diretorioImagens_.isEmpty())
        return diretorioImagens_;
    const auto paraecom = ParametrosDaConexao(conexao_)->RetornaParaecom(ValoresLogin().FilialLogada);
    const QString guardado = paraecom ? paraecom->GetDiretorioimagens().trimmed() : QString();
    // The folder stored as the Windows installations wrote it, as this
    // machine reaches it.
    const QString pasta = guardado.isEmpty() ? QString() : caminhos::mapearCaminho(guardado);
    // Raised and not shown here, so whatever needed the folder stops before a picture is read from
    // or copied to a wrong place.
    if (pasta.isEmpty() || !QDir(pasta).exists())
        throw Exception(kTelaDadosAdicInvalido);
    // cleanPath takes off a trailing separator, so one slash is put back for callers to append a
    // file name directly.
    diretorioImagens_ = QDir::cleanPath(pasta) + u'/';
    return diretorioImagens_;
}

QString TDadosAdicionaisEcomTela::nomeDe(const QString& Texto) const
{
    // Takes the part after the last separator of either kind, in small letters:
    // "C:\Fotos\Tenis.JPG" gives "tenis.jpg".
    QString t = Texto.trimmed();
    t.replace(u'\\', u'/');
    return t.section(u'/', -1).toLower();
}

void TDadosAdicionaisEcomTela::btnAdicionarClick()
{
    const QString texto = v_.Texto(u"edtUrlFoto"_s).trimmed();
    if (texto.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Informe a imagem a ser adicionada."_s);
        return;
    }
    // The box is emptied whether the picture was added, refused or failed. The exception is passed
    // on, so the error still reaches the caller.
    try {
        adicionaImagem(texto);
    } catch (...) {
        v_.DefinirTexto(u"edtUrlFoto"_s, QString());
        throw;
    }
    v_.DefinirTexto(u"edtUrlFoto"_s, QString());
}

// A refusal shows its message and returns false; a file that cannot be opened or a failed request
// throws. Nothing enters the gallery until the last step.
bool TDadosAdicionaisEcomTela::adicionaImagem(const QString& Texto)
{
    const QString nome = nomeDe(Texto);
    // Tested on the name in small letters, before anything is read from disk or network.
    if (!nome.endsWith(u".jpg"_s) && !nome.endsWith(u".jpeg"_s) && !nome.endsWith(u".png"_s)) {
        TMessageUtil::MostrarErro(u"Formato de imagem não suportado."_s);
        return false;
    }
    const bool endereco = telaDadosAdicEndereco(Texto);
    QString arquivoLocal;
    QByteArray bytes;
    bool grandeDemais = false;
    if (!endereco) {
        for (const TImagemEcom& imagem : imagens_)
            if (imagem.Caminho == Texto) {
                TMessageUtil::MostrarAlerta(u"Essa imagem já foi adicionada."_s);
                return false;
            }
        arquivoLocal = caminhos::mapearCaminho(Texto);
        QFile arquivo(arquivoLocal);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Exception(arquivo.errorString());
        // One byte past the limit is enough to refuse it.
        bytes = arquivo.read(kTamanhoMaximoImagem + 1);
        // A picture of exactly 500000 bytes passes; the 500001st byte, if it was read, refuses it.
        grandeDemais = bytes.size() > kTamanhoMaximoImagem;
    } else {
        TRequisicaoHttp pedido;
        pedido.Url = Texto;
        // The answer is cut off as soon as it passes the limit.
        pedido.TamanhoMaximo = kTamanhoMaximoImagem;
        const TRespostaHttp resposta = clienteHttp::enviar(pedido, clienteHttp::tempoEsperaServicos());
        // Size is judged before the status, so an answer cut off at the limit is told as too large
        // and not as a failed request.
        grandeDemais = resposta.GrandeDemais || resposta.Corpo.size() > kTamanhoMaximoImagem;
        // Status 0 means no HTTP answer came, so the reason is in Erro. With an answer, only 200
        // to 299 is accepted; a 404 page must not be stored as a picture.
        if (!grandeDemais && resposta.Status == 0)
            throw Exception(resposta.Erro);
        if (!grandeDemais && (resposta.Status < 200 || resposta.Status > 299))
            throw Exception(u"HTTP %1"_s.arg(resposta.Status));
        bytes = resposta.Corpo;
    }
    if (grandeDemais) {
        TMessageUtil::MostrarAlerta(kTelaDadosAdicGrande);
        v_.Focar(u"edtUrlFoto"_s);
        return false;
    }

    QString caminho;
    if (tipo2()) {
        // Kept where it is: the path is the file's own; an address keeps
        // its folder, from which no picture loads.
        if (!endereco) {
            caminho = arquivoLocal;
        } else {
            QString pasta = Texto;
            pasta.replace(u'\\', u'/');
            caminho = pasta.section(u'/', 0, -2) + u'/' + nome;
        }
    } else {
        // Throws when the folder is not valid, before anything is written.
        const QString pastaImagens = FDiretorioImagens();
        // Canonical paths are compared because links, ".." or another spelling can make one folder
        // look like two. An address is never in the folder.
        const bool jaNaPasta = !endereco
                               && QFileInfo(QFileInfo(arquivoLocal).absolutePath()).canonicalFilePath()
                                      == QFileInfo(pastaImagens).canonicalFilePath();
        if (jaNaPasta) {
            // No copy is made, and the file keeps its own letter case: nome is in small letters
            // and might not match it on a case-sensitive disk.
            caminho = pastaImagens + QFileInfo(arquivoLocal).fileName();
        } else {
            // Picks a free name so that the copy does not overwrite another product's picture of
            // the same name.
            const QString livre = FNomeArquivoLivre(nome);
            QSaveFile copia(pastaImagens + livre);
            // QSaveFile puts the file in place only on commit, so a short write or a full disk
            // leaves no partial picture in the folder.
            if (!copia.open(QIODevice::WriteOnly) || copia.write(bytes) != bytes.size() || !copia.commit()) {
                TMessageUtil::MostrarErro(u"Não foi possível copiar a imagem."_s);
                return false;
            }
            caminho = pastaImagens + livre;
        }
    }
    return PAdicionaImagem(caminho);
}

void TDadosAdicionaisEcomTela::PAdicionaImagemArquivo(const QString& Caminho)
{
    QString c = Caminho;
    c.replace(u'\\', u'/');
    const QFileInfo info(c);
    // Only the file name goes to small letters; the folder keeps its case. "C:\Fotos\Tenis.JPG"
    // becomes "C:/Fotos/tenis.jpg".
    PAdicionaImagem(info.path() + u'/' + info.fileName().toLower());
}

QString TDadosAdicionaisEcomTela::FNomeArquivoLivre(const QString& Nome)
{
    const QString pasta = FDiretorioImagens();
    if (!QFileInfo::exists(pasta + Nome))
        return Nome;
    // Splits at the last dot to put the number before the extension: with "foto.jpg" and
    // "foto-1.jpg" taken, the result is "foto-2.jpg". A name without a dot gets the number at its
    // end.
    const int ponto = Nome.lastIndexOf(u'.');
    const QString base = ponto < 0 ? Nome : Nome.left(ponto);
    const QString extensao = ponto < 0 ? QString() : Nome.mid(ponto);
    for (int n = 1;; ++n) {
        const QString livre = base + u'-' + QString::number(n) + extensao;
        if (!QFileInfo::exists(pasta + livre))
            return livre;
    }
}

bool TDadosAdicionaisEcomTela::PAdicionaImagem(const QString& Caminho)
{
    const QString minusculo = Caminho.toLower();
    const char* formato = nullptr;
    if (minusculo.contains(u".jpg"_s) || minusculo.contains(u".jpeg"_s))
        formato = "JPEG";
    else if (minusculo.contains(u".png"_s))
        formato = "PNG";
    if (!formato) {
        TMessageUtil::MostrarAlerta(u"Formato não suportado!"_s);
        return false;
    }
    QImage imagem;
    // The path is mapped for this machine only to load the file. The gallery keeps it as given,
    // and that text is what later goes back to the record.
    if (!imagem.load(caminhos::mapearCaminho(Caminho), formato)) {
        v_.DefinirTexto(u"edtUrlFoto"_s, QString());
        TMessageUtil::MostrarErro(u"Imagem inválida"_s);
        return false;
    }
    // Added only after loading, and always at the end, so positions in imagens_ match the gallery
    // cells that PRemoveImagem uses.
    imagens_.append({Caminho, imagem});
    v_.MostrarGaleria(imagens_);
    return true;
}

void TDadosAdicionaisEcomTela::PRemoveImagem()
{
    const int coluna = v_.ColunaGaleria();
    // Also covers the single empty cell of an empty gallery: column 0 is not below a size of 0.
    if (coluna < 0 || coluna >= imagens_.size()) {
        TMessageUtil::MostrarAlerta(u"Nenhuma imagem selecionada."_s);
        return;
    }
    // Takes the picture out of the list only; its file stays on disk, and the record changes on
    // OK.
    imagens_.removeAt(coluna);
    v_.MostrarGaleria(imagens_);
}

void TDadosAdicionaisEcomTela::btnProcurarClick()
{
    const QString arquivo = v_.EscolherArquivo(u"jpg|*.jpg|png|*.png"_s);
    if (!arquivo.isEmpty())
        v_.DefinirTexto(u"edtUrlFoto"_s, arquivo);
}

bool TDadosAdicionaisEcomTela::edtCodAtributoExit(int Nivel)
{
    const QString caixa = u"edtCodAtributo"_s + QString::number(Nivel);
    const QString texto = v_.Texto(caixa).trimmed();
    // The attribute is optional, so an empty box may be left.
    if (texto.isEmpty())
        return true;
    // Pads to two characters, so "5" finds "05". Longer text is compared as typed.
    const QString codigo = texto.rightJustified(2, u'0');
    for (const auto& atributo : atributos_)
        if (atributo.first == codigo) {
            v_.DefinirTexto(u"lkpAtributo"_s + QString::number(Nivel), codigo);
            return true;
        }
    TMessageUtil::MostrarAlerta(u"Nenhum atributo de grade encontrado"_s);
    v_.DefinirTexto(caixa, QString());
    v_.Focar(caixa);
    return false;
}

void TDadosAdicionaisEcomTela::lkpAtributoChange(int Nivel)
{
    v_.DefinirTexto(u"edtCodAtributo"_s + QString::number(Nivel),
                    v_.Texto(u"lkpAtributo"_s + QString::number(Nivel)));
}

bool TDadosAdicionaisEcomTela::edtCodBarrasExit()
{
    const QString texto = v_.Texto(u"edtCodBarras"_s);
    // Leaving it empty is allowed. Otherwise 12 characters are refused and 13 pass; only the
    // length is tested.
    if (texto.isEmpty() || texto.size() >= 13)
        return true;
    TMessageUtil::MostrarInformacao(u"Código de EAN precisa ter 13 digitos."_s);
    v_.DefinirTexto(u"edtCodBarras"_s, QString());
    return false;
}

bool TDadosAdicionaisEcomTela::FValidaDataInicio()
{
    // The date helpers report by throwing, so every refusal ends in the one handler below, which
    // shows it and chooses the field to clear.
    try {
        QString inicio = v_.Texto(u"edtDataInicio"_s);
        if (!telaDadosAdicDataVazia(inicio)) {
            inicio = TDateUtil::CompletarDataHoje(inicio);
            if (inicio.isEmpty())
                throw Exception(u"Data inicial inválida."_s);
        } else {
            // An empty start takes the login's movement date.
            inicio = ValoresLogin().DataMovimento;
        }
        v_.DefinirTexto(u"edtDataInicio"_s, inicio);
        TDateUtil::ValidarData(inicio, u"Data inicial"_s);
        const QString fim = v_.Texto(u"edtDataFim"_s);
        // The period is checked only once there is an end date; until then the start stands alone.
        if (!telaDadosAdicDataVazia(fim))
            TDateUtil::ValidarPeriodo(inicio, fim, u"Data inicial"_s, u"data final"_s, u"Ini"_s, true);
        return true;
    } catch (const std::exception& e) {
        const QString mensagem = MensagemDe(e);
        TMessageUtil::MostrarAlerta(mensagem);
        // The field is chosen by the wording of the message: text holding "final inválida" clears
        // the end date, anything else the start. Rewording those messages changes which box is
        // emptied.
        const QString campo = mensagem.contains(u"final inválida"_s) ? u"edtDataFim"_s : u"edtDataInicio"_s;
        v_.DefinirTexto(campo, QString());
        v_.Focar(campo);
        return false;
    }
}

bool TDadosAdicionaisEcomTela::FValidaDataFim()
{
    try {
        QString fim = v_.Texto(u"edtDataFim"_s);
        if (!telaDadosAdicDataVazia(fim)) {
            fim = TDateUtil::CompletarDataHoje(fim);
            if (fim.isEmpty())
                throw Exception(u"Data final inválida."_s);
        } else {
            // A month of promotion from the day before the movement date.
            fim = formatoBR::data(formatoBR::lerData(ValoresLogin().DataMovimento).addDays(-1).addMonths(1));
        }
        // With an empty box and a movement date of 10/03, the end becomes 09/04: one day back,
        // then one month on.
        v_.DefinirTexto(u"edtDataFim"_s, fim);
        TDateUtil::ValidarData(fim, u"Data final"_s);
        TDateUtil::ValidarPeriodo(v_.Texto(u"edtDataInicio"_s), fim, u"Data inicial"_s, u"Data final"_s, u"Fim"_s,
                                  true);
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        // The start gets the focus only when it is empty and the end is filled, since the start is
        // then what is lacking. In other cases the end date is cleared.
        const bool inicioVazio = telaDadosAdicDataVazia(v_.Texto(u"edtDataInicio"_s));
        const QString campo =
            inicioVazio && !telaDadosAdicDataVazia(v_.Texto(u"edtDataFim"_s)) ? u"edtDataInicio"_s : u"edtDataFim"_s;
        v_.DefinirTexto(campo, QString());
        v_.Focar(campo);
        return false;
    }
}

// Always returns false, so a check can refuse and return in one statement. The page is brought up
// before the focus, so that the control is on view.
bool TDadosAdicionaisEcomTela::recusa(const QString& Mensagem, const QString& Foco, const QString& Pagina)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    if (!Pagina.isEmpty())
        v_.MostrarPagina(u"pgcDados"_s, Pagina);
    v_.Focar(Foco);
    return false;
}

// Promotion price and period go together: a price above 0 needs both dates, and either date needs
// a price. All three empty is valid and means no promotion.
bool TDadosAdicionaisEcomTela::validaPromocao()
{
    const double preco = telaDadosAdicNumero(v_.Texto(u"edtPrecoPromocao"_s));
    const bool semInicio = telaDadosAdicDataVazia(v_.Texto(u"edtDataInicio"_s));
    const bool semFim = telaDadosAdicDataVazia(v_.Texto(u"edtDataFim"_s));
    if (preco > 0) {
        // With both dates missing the focus goes to the start, otherwise to the one that is
        // missing.
        if (semInicio || semFim)
            return recusa(u"É obrigatório informar o período de vigência da promoção."_s,
                          semInicio ? u"edtDataInicio"_s : u"edtDataFim"_s, u"tabDadosIniciais"_s);
        return true;
    }
    if (!semInicio || !semFim)
        return recusa(u"É obrigatório informar o preço promocional do produto."_s, u"edtPrecoPromocao"_s,
                      u"tabDadosIniciais"_s);
    return true;
}

// The checks run in order and the first refusal returns, with the window open and the record
// untouched.
void TDadosAdicionaisEcomTela::btnBtOkClick()
{
    // An enabled tree needs at least one ticked node. An empty tree has none, so it refuses too.
    if (v_.Habilitado(u"tvCategorias"_s)
        && std::none_of(nos_.cbegin(), nos_.cend(), [](const TNoCategoriaEcom& n) { return n.Marcado; })) {
        TMessageUtil::MostrarAlerta(u"O produto deve ser associado a uma categoria."_s);
        v_.MostrarPagina(u"pgcDados"_s, u"tabDadosIniciais"_s);
        v_.MostrarPrimeiraCategoria();
        v_.Focar(u"tvCategorias"_s);
        return;
    }
    const QString completa = v_.ConteudoHTML(u"htmlDescricaoCompleta"_s);
    const QString breve = v_.ConteudoHTML(u"htmlBreveDescricao"_s);
    if (tipo2()) {
        // For kind 2 each check applies only to a control the branch's fields left enabled; a
        // disabled one could not be corrected by the user.
        if (v_.Habilitado(u"htmlDescricaoCompleta"_s) && completa.trimmed().isEmpty()) {
            recusa(u"O produto deve ter uma descrição estendida."_s, u"htmlDescricaoCompleta"_s, u"tabDescricao"_s);
            return;
        }
        // Counts the HTML with its tags: 255 characters pass and 256 are refused.
        if (v_.Habilitado(u"htmlBreveDescricao"_s) && breve.size() >= 256) {
            recusa(u"A descrição resumida deve ter no máximo 255 caractéres,\rcontando com o HTML (tags usadas "
                   "para formatar o texto)."_s,
                   u"htmlBreveDescricao"_s, u"tabDescricao"_s);
            return;
        }
        if (v_.Habilitado(u"gbFotos"_s) && imagens_.isEmpty()) {
            recusa(u"O produto deve ter no mínimo uma imagem."_s, u"edtUrlFoto"_s);
            return;
        }
        if (!validaPromocao())
            return;
    } else {
        // The other kinds make these checks without looking at enabled states. Their short
        // description may hold exactly 800 characters.
        if (completa.trimmed().isEmpty()) {
            recusa(u"O produto deve ter uma descrição completa."_s, u"htmlDescricaoCompleta"_s, u"tabDescricao"_s);
            return;
        }
        if (breve.size() > 800) {
            recusa(u"A breve descrição deve ter no máximo 800 caractéres,\rcontando com o HTML (tags usadas para "
                   "formatar o texto)."_s,
                   u"htmlBreveDescricao"_s, u"tabDescricao"_s);
            return;
        }
        if (imagens_.isEmpty()) {
            recusa(u"O produto deve ter uma imagem."_s, u"edtUrlFoto"_s, u"tabDadosIniciais"_s);
            return;
        }
        if (v_.Texto(u"edtNomeProd"_s).trimmed().isEmpty()) {
            recusa(u"O produto deve ter um nome."_s, u"edtNomeProd"_s, u"tabDadosIniciais"_s);
            return;
        }
        // Refuses zero, negative and unreadable text alike, and empties the box for a new price.
        if (telaDadosAdicNumero(v_.Texto(u"edtPreco"_s)) <= 0) {
            v_.DefinirTexto(u"edtPreco"_s, QString());
            recusa(u"O preço deve ser diferente de zero."_s, u"edtPreco"_s, u"tabDadosIniciais"_s);
            return;
        }
    }
    PAtualizaDadosAdic();
    // Set before closing, because PodeFechar asks whether to abort while it is false.
    confirmado_ = true;
    v_.Fechar(true);
}

void TDadosAdicionaisEcomTela::PAtualizaDadosAdic()
{
    // A new record takes its code from the window; a lent one keeps its own. dados_ stays null, so
    // the new record is left in novo_ for the caller.
    if (!dados_) {
        novo_ = std::make_unique<TDadosadicecom>();
        novo_->SetCodprod(v_.Texto(u"edtCodProd"_s));
    }
    TDadosadicecom& d = dados_ ? *dados_ : *novo_;
    // For kind 2 these fields are not written, so a lent record keeps the values it came with.
    if (!tipo2()) {
        d.SetNomeprod(v_.Texto(u"edtNomeProd"_s));
        d.SetPreco(telaDadosAdicNumero(v_.Texto(u"edtPreco"_s)));
        // A text not among the items gives -1, which is raised to 0, the first condition.
        d.SetCondicao(std::max(0, static_cast<int>(v_.Itens(u"cbCondicao"_s).indexOf(v_.Texto(u"cbCondicao"_s)))));
        d.SetCodbarras(v_.Texto(u"edtCodBarras"_s));
        d.SetAltura(telaDadosAdicNumero(v_.Texto(u"edtAltura"_s)));
        d.SetLargura(telaDadosAdicNumero(v_.Texto(u"edtLargura"_s)));
        d.SetProfundidade(telaDadosAdicNumero(v_.Texto(u"edtProfundidade"_s)));
        // A hidden attribute is not written, so the record keeps what it had for that level.
        if (v_.Visivel(u"edtCodAtributo1"_s))
            d.SetCodatributo1(v_.Texto(u"edtCodAtributo1"_s).trimmed());
        if (v_.Visivel(u"edtCodAtributo2"_s))
            d.SetCodatributo2(v_.Texto(u"edtCodAtributo2"_s).trimmed());
        d.SetPalavraschave(v_.Texto(u"edtPalavrasChave"_s));
        d.SetMetadescricao(v_.Texto(u"edtMetaDescricao"_s));
        d.SetMostranaloja(v_.Texto(u"chkMostrarNaLoja"_s) == u"S" ? u"S"_s : u"N"_s);
        d.SetEmoferta(v_.Texto(u"chkEmOferta"_s) == u"S" ? u"S"_s : u"N"_s);
    }
    d.SetDescricaocompleta(v_.ConteudoHTML(u"htmlDescricaoCompleta"_s));
    d.SetDescricaoBreve(v_.ConteudoHTML(u"htmlBreveDescricao"_s));
    // Pictures and categories are rebuilt from the window and not merged, so those removed or
    // unticked disappear from the record.
    d.Imagens.clear();
    // The reverse of what PMostraDados does: the folder is taken off here and put in front there.
    // Changing one side alone breaks reopening the record.
    for (const TImagemEcom& imagem : imagens_)
        d.Imagens.append(tipo2() ? imagem.Caminho : QFileInfo(imagem.Caminho).fileName());
    d.Categorias = TProdutoCategoriasList();
    for (const TNoCategoriaEcom& no : nos_)
        if (no.Marcado) {
            TProdutoCategoriaEcom categoria;
            categoria.SetCodCategoria(no.Codigo);
            // Relies on the product code being set in the record already, which for a new one
            // happens at the top of this method.
            categoria.SetCodProd(d.GetCodprod());
            d.Categorias.Adiciona(categoria);
        }
    if (tipo2()) {
        // An empty box becomes an invalid QDateTime, which mostrarData turns back into an empty
        // box; a filled one becomes midnight of that day.
        const auto data = [this](const QString& Controle) {
            const QString t = v_.Texto(Controle);
            return telaDadosAdicDataVazia(t) ? QDateTime() : QDateTime(formatoBR::lerData(t), QTime(0, 0));
        };
        d.SetDataInicioPromocao(data(u"edtDataInicio"_s));
        d.SetDataFimPromocao(data(u"edtDataFim"_s));
        d.SetPrecoPromocao(telaDadosAdicNumero(v_.Texto(u"edtPrecoPromocao"_s)));
    }
}

void TDadosAdicionaisEcomTela::btnCancelarClick()
{
    confirmado_ = false;
    v_.Fechar(false);
}

bool TDadosAdicionaisEcomTela::PodeFechar()
{
    // After OK no question is asked. In any other case the user must confirm giving up, and a
    // refusal keeps the window open.
    if (!confirmado_ && !TMessageUtil::Confirmar(u"Deseja realmente abortar esta operação?"_s))
        return false;
    // Forgotten on closing, so the next use reads the branch's folder again.
    diretorioImagens_.clear();
    return true;
}

std::unique_ptr<TDadosadicecom> TDadosAdicionaisEcomTela::ExtrairNovo()
{
    // Hands over ownership and leaves novo_ null. The result is null when a record was lent, when
    // OK never filled one, or on a second call.
    return std::move(novo_);
}
