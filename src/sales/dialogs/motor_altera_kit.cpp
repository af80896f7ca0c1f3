#include "sales/dialogs/motor_altera_kit.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/kits/kitpadrao_dao.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/parapesq.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paraorc.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

using namespace Qt::Literals::StringLiterals;

double NumeroDaCelulaKit(const QString& Texto)
{
    QString t = Texto.trimmed();
    t.remove(QLatin1Char('.'));
    if (t.isEmpty())
        return 0;
    return formatoBR::lerNumero(t).value_or(0);
}

QString TextoRealKit(double Valor)
{
    QString t = QString::number(Valor, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

TMotorAlteraKit::TMotorAlteraKit(TSQLConnection* Conexao, int Origem)
    : conexao_(Conexao), consultas_(Conexao), origem_(Origem)
{
}

void TMotorAlteraKit::Carregar(const QString& CodKit, const QList<TComponenteAlteraKit>& Componentes, bool Editavel)
{
    if (const auto parafat = TParametrosBO::getInstancia()->RetornaParafat()) {
        mascQuant_ = parafat->GetMascquant();
        mascPreco_ = parafat->GetMascpreco();
    }
    codKit_ = CodKit.trimmed();
    editavel_ = Editavel;
    descricaoKit_ = consultas_.DescricaoProduto(codKit_).trimmed();
    grade_ = {{u"Código"_s, u"Descrição Produto"_s, u"Quantidade"_s, u"Preço Unit."_s}, QStringList(4)};
    for (const TComponenteAlteraKit& c : Componentes) {
        grade_.last() = {c.CodProd, consultas_.DescricaoProduto(c.CodProd).trimmed(), TextoRealKit(c.Quantidade),
                         TextoRealKit(c.PrecoUnit)};
        grade_.append(QStringList(4));
    }
    if (grade_.size() > 2)
        grade_.removeLast();
    coluna_ = ColCodigo;
    linha_ = 1;
}

bool TMotorAlteraKit::CelulaEditavel(int Coluna) const
{
    return editavel_ && (Coluna == ColCodigo || Coluna == ColQuantidade);
}

void TMotorAlteraKit::DefinirCelula(int Coluna, int Linha, const QString& Texto)
{
    if (Linha >= 1 && Linha < grade_.size() && Coluna >= 0 && Coluna < 4 && CelulaEditavel(Coluna))
        grade_[Linha][Coluna] = Texto;
}

void TMotorAlteraKit::Posicionar(int Coluna, int Linha)
{
    coluna_ = qBound(0, Coluna, 3);
    linha_ = qBound(1, Linha, static_cast<int>(grade_.size()) - 1);
}

bool TMotorAlteraKit::linhaTemDados(int Linha) const
{
    const QStringList& l = grade_[Linha];
    return !l[ColCodigo].trimmed().isEmpty() || !l[ColDescricao].trimmed().isEmpty() ||
           !l[ColQuantidade].trimmed().isEmpty();
}

void TMotorAlteraKit::esvaziaLinha(int Linha)
{
    grade_[Linha] = QStringList(4);
}

double TMotorAlteraKit::precoDoComponente(const QString& CodProd)
{
    TParametrosBO* p = TParametrosBO::getInstancia();
    int numero = 0;
    if (origem_ == 0) {
        if (const auto paraorc = p->BuscaParaorc())
            numero = paraorc->GetPrecokit();
    } else if (const auto parapdv = p->RetornaParapdv()) {
        numero = parapdv->GetPrecokit();
    }
    return consultas_.PrecoDoProduto(CodProd, numero);
}

bool TMotorAlteraKit::checaConversao(const TProdutoComponenteKit& Produto, int Linha)
{
    if (Produto.FatorConversao != 0 && !Produto.MultDivide.isEmpty())
        return true;
    if (Produto.UnidadeEnt == Produto.UnidadeSaida)
        return true;
    TMessageUtil::MostrarAlerta(
        u"O produto possui fator de conversão zerado ou em branco e possui unidade de entrada\n\rdiferente da "
        "unidade de saída. O produto deve ser desativado e cadastrado novamente."_s);
    esvaziaLinha(Linha);
    return false;
}

bool TMotorAlteraKit::checaProduto(int Linha, const QString& Codigo, TProdutoComponenteKit& Produto)
{
    const auto parapesq = TParametrosBO::getInstancia()->RetornaParapesq();
    QList<TColunaBuscaKit> colunas = parapesq ? ColunasDasChaves(parapesq->GetChave1(), parapesq->GetChave2(),
                                                                 parapesq->GetChave3())
                                              : ColunasDasChaves({}, {}, {});
    // A row already filled is looked up by its code first.
    if (!grade_[Linha][ColDescricao].trimmed().isEmpty())
        colunas[0] = TColunaBuscaKit::CodProd;
    std::optional<TProdutoComponenteKit> achado;
    for (TColunaBuscaKit coluna : colunas) {
        achado = consultas_.ProdutoAtivo(coluna, coluna == TColunaBuscaKit::CodProd ? FStrZero(Codigo, 6)
                                                                                     : Codigo.left(20));
        if (achado)
            break;
    }
    const auto recusa = [&](const QString& Texto, bool Informacao = false) {
        if (Informacao)
            TMessageUtil::MostrarInformacao(Texto);
        else
            TMessageUtil::MostrarAlerta(Texto);
        esvaziaLinha(Linha);
        return false;
    };
    if (!achado)
        return recusa(u"Produto não encontrado."_s);
    const TProdutoComponenteKit& p = *achado;
    if (p.ProdBloqueado == u"S"_s)
        return recusa(u"Produto bloqueado para venda."_s);
    if (p.Grade >= 1)
        return recusa(u"Este produto controla grade e não poderá fazer parte da composição de um kit."_s);
    if (p.ControleSerie == u"S"_s)
        return recusa(u"Este produto controla série e não poderá fazer parte da composição de um kit."_s);
    if (p.ControleLote == u"S"_s)
        return recusa(u"Este produto controla lote e não poderá fazer parte da composição de um kit."_s);
    if (!p.CodProdBaixa.isEmpty())
        return recusa(u"O Produto "_s + p.CodProd + u" - "_s + p.Descricao + u" não poderá ser utilizado, "_s +
                          u"\r"_s + u"pois o mesmo baixa o produto "_s + p.CodProdBaixa + u" - "_s +
                          consultas_.DescricaoProduto(p.CodProdBaixa).trimmed() + u"."_s,
                      true);
    if (TKitpadraoDao(conexao_).EhKit(p.CodProd))
        return recusa(u"Este produto é um kit é não poderá fazer parte da composição de um kit."_s);
    if (p.CodTipoProduto == u"07"_s || p.CodTipoProduto == u"08"_s)
        return recusa(u"Este produto é somente para uso e consumo não podendo ser comercializado."_s);
    if (origem_ == 2 && !checaConversao(p, Linha))
        return false;
    Produto = p;
    return true;
}

bool TMotorAlteraKit::ChecaLinha(int Linha)
{
    edicaoPedida_ = false;
    const QString codigo = grade_[Linha][ColCodigo].trimmed().toUpper();
    if (codigo.isEmpty())
        return true;
    TProdutoComponenteKit produto;
    if (!checaProduto(Linha, codigo, produto)) {
        Posicionar(ColCodigo, Linha);
        return false;
    }
    if (produto.CodProd == codKit_) {
        TMessageUtil::MostrarAlerta(u"Produto não pode ser o mesmo produto do kit."_s);
        esvaziaLinha(Linha);
        Posicionar(ColCodigo, Linha);
        return false;
    }
    for (int r = 1; r < grade_.size(); ++r)
        if (r != Linha && FStrZero(grade_[r][ColCodigo], 6) == produto.CodProd &&
            !grade_[r][ColCodigo].trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Produto já informado para essa listagem."_s);
            Posicionar(ColCodigo, Linha);
            edicaoPedida_ = true;
            return false;
        }
    grade_[Linha][ColCodigo] = produto.CodProd;
    grade_[Linha][ColDescricao] = produto.Descricao;
    grade_[Linha][ColPreco] = TextoRealKit(precoDoComponente(produto.CodProd));
    return true;
}

bool TMotorAlteraKit::ChecaQuantidade(int Linha)
{
    if (grade_[Linha][ColCodigo].trimmed().isEmpty())
        return true;
    const auto falha = [&] {
        if (Linha < grade_.size())
            grade_[Linha][ColQuantidade].clear();
        Posicionar(ColQuantidade, Linha);
        return false;
    };
    QString texto = grade_[Linha][ColQuantidade].trimmed();
    texto.remove(QLatin1Char('.'));
    const std::optional<double> quantidade = formatoBR::lerNumero(texto);
    if (!quantidade || *quantidade <= 0) {
        TMessageUtil::MostrarInformacao(u"Atenção! Valor não permitido.\rA quantidade deve ser maior que zero!"_s);
        return falha();
    }
    if (!ChecaLinha(Linha))
        return falha();
    if (!FValidaFracionado(grade_[Linha][ColCodigo].trimmed(), grade_[Linha][ColQuantidade].trimmed()))
        return falha();
    return true;
}

void TMotorAlteraKit::Enter()
{
    const int linha = linha_;
    if (coluna_ == ColQuantidade && !ChecaQuantidade(linha))
        return;
    if (coluna_ == ColCodigo) {
        if (grade_[linha][ColCodigo].trimmed().isEmpty()) {
            if (!editavel_ || !PesquisaProduto)
                return;
            const std::optional<QString> escolhido = PesquisaProduto();
            if (!escolhido || escolhido->trimmed().isEmpty())
                return;
            grade_[linha][ColCodigo] = escolhido->trimmed();
        }
        if (!ChecaLinha(linha))
            return;
    }
    if (coluna_ < ColPreco) {
        ++coluna_;
        return;
    }
    if (!linhaTemDados(linha)) {
        coluna_ = ColCodigo;
    } else if (linha + 1 < grade_.size()) {
        Posicionar(ColCodigo, linha + 1);
    } else if (editavel_) {
        grade_.append(QStringList(4));
        Posicionar(ColCodigo, linha + 1);
    }
}

void TMotorAlteraKit::Inserir()
{
    if (!editavel_ || !linhaTemDados(static_cast<int>(grade_.size()) - 1))
        return;
    grade_.append(QStringList(4));
    Posicionar(ColCodigo, static_cast<int>(grade_.size()) - 1);
}

void TMotorAlteraKit::Excluir(bool EmEdicao)
{
    if (!editavel_ || EmEdicao || (grade_.size() < 3 && !linhaTemDados(1)))
        return;
    if (!TMessageUtil::Confirmar(u"Confirma exclusão da linha?"_s))
        return;
    if (grade_.size() == 2) {
        esvaziaLinha(1);
        Posicionar(ColCodigo, 1);
        return;
    }
    grade_.removeAt(linha_);
    Posicionar(coluna_, linha_);
}

bool TMotorAlteraKit::Confirmar()
{
    for (int r = 1; r < grade_.size(); ++r)
        if (!ChecaLinha(r) || !ChecaQuantidade(r))
            return false;
    return true;
}

QList<TComponenteAlteraKit> TMotorAlteraKit::Componentes() const
{
    QList<TComponenteAlteraKit> lista;
    for (int r = 1; r < grade_.size(); ++r)
        if (!grade_[r][ColCodigo].trimmed().isEmpty())
            lista << TComponenteAlteraKit{grade_[r][ColCodigo].trimmed(), NumeroDaCelulaKit(grade_[r][ColQuantidade]),
                                          NumeroDaCelulaKit(grade_[r][ColPreco])};
    return lista;
}
