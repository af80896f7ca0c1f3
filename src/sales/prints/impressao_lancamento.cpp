// The counter order's print by its layout table.
#include "sales/prints/impressao_lancamento.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/interface/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/print_fast.h"
#include "sales/prints/valor_extenso.h"
#include "sales/quickorder/constantes_lancamento.h"

#include <QDate>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace impressaoLancamentoDetalhe {

const QString kConsumidorLancamento = u"99999999"_s;
const int kLinhasMatrizLancamento = 25;

// A number as the general float format writes it.
QString textoGeralLancamento(double Valor)
{
    QString t = QString::number(Valor, 'g', 15);
    t.replace(u'.', u',');
    return t;
}

// The number in a row's name from a position (1-based); raises when it is
// not a number.
int numeroDoNomeLancamento(const QString& Nome, int Posicao)
{
    bool ok = false;
    const int n = Nome.mid(Posicao - 1).trimmed().toInt(&ok);
    if (!ok)
        throw EMovanta(u"'"_s + Nome.mid(Posicao - 1).trimmed() + u"' is not a valid integer value"_s);
    return n;
}

}  // namespace impressaoLancamentoDetalhe

using namespace impressaoLancamentoDetalhe;

TImpressaoLancamento::TImpressaoLancamento(TSQLConnection* Conexao, TPrintFast& Motor, TTelaImpressaoLancamento Tela)
    : conexao_(Conexao),
      motor_(Motor),
      tela_(std::move(Tela)),
      filial_(ValoresLogin().FilialLogada),
      conjuntos_(Conexao, {"PedidoC", "PedidoI", "Produto", "CompProd", "Cliente", "EnceFat", "Cidades", "Vendend",
                           "CondPag", "Filiais", "CompLPedido", "DocuRec", "PrdNCad"})
{
}

TImpressaoLancamento::~TImpressaoLancamento() = default;

// ---- data sets ---------------------------------------------------------------

bool TImpressaoLancamento::itemDaOrdem()
{
    TSQLQuery& i = *conjuntos_.Procurar(u"PEDIDOI"_s);
    return i.Active() && !i.IsEmpty() && !i.Eof() && conjuntos_.Campo(u"PEDIDOI"_s, u"CODEMPRESA"_s) == filial_ &&
           conjuntos_.Campo(u"PEDIDOI"_s, u"TIPOPEDIDO"_s) == conjuntos_.Campo(u"PEDIDOC"_s, u"TIPOPEDIDO"_s) &&
           conjuntos_.Campo(u"PEDIDOI"_s, u"CODPEDIDO"_s) == conjuntos_.Campo(u"PEDIDOC"_s, u"CODPEDIDO"_s);
}

// ---- output --------------------------------------------------------------------

void TImpressaoLancamento::imprimir(const QString& Texto, int Coluna)
{
    motor_.ImprimeTexto(QString(), Texto, Coluna, false);
}

void TImpressaoLancamento::saltar(int Linhas)
{
    for (int i = 0; i < Linhas; ++i)
        motor_.ImprimeTexto(QString(), QString(), 0, true);
}

QString TImpressaoLancamento::comRotulo(const TLinhaTabulacao& Linha, const QString& Valor)
{
    const QString rotulo = Linha.GetRotulo().trimmed();
    return rotulo.isEmpty() ? Valor : rotulo + u" "_s + Valor;
}

// The size rule, then the row's number mask right-aligned to its size.
QString TImpressaoLancamento::pipeline(const QString& Texto, const TLinhaTabulacao& Linha) const
{
    QString t = formatoTabulacao::CortaTamanho(Texto, Linha.GetTamanho());
    if (Linha.GetDecimais() == 0)
        return t;
    if (t.trimmed().isEmpty())
        t = u"0"_s;
    QString formatado;
    motor_.FormataNumero(CasasDecimais(Linha.GetDecimais()), formatado, FValorTexto(t));
    return FAlinhaDireita(Linha.GetTamanho(), formatado.trimmed());
}

// A computed number: its general text cut to the row's size, then masked
// and right-aligned when the row has decimals.
QString TImpressaoLancamento::numeroMemoria(double Valor, const TLinhaTabulacao& Linha, bool Alinha) const
{
    QString t = textoGeralLancamento(Valor);
    if (Linha.GetTamanho() >= 1)
        t = t.left(Linha.GetTamanho());
    if (Linha.GetDecimais() == 0)
        return t;
    QString formatado;
    motor_.FormataNumero(CasasDecimais(Linha.GetDecimais()), formatado, FValorTexto(t));
    return Alinha ? FAlinhaDireita(Linha.GetTamanho(), formatado.trimmed()) : formatado.trimmed();
}

// The value of a data-set row; Achou is false when the row names a data set
// the print does not have (the user is told, the row prints empty).
QString TImpressaoLancamento::valorConjunto(const TLinhaTabulacao& Linha, bool Item, bool& Achou)
{
    const QString tabela = Linha.GetTabela().trimmed();
    const QString tabelaChave = Linha.GetTabelaChave().trimmed();
    TSQLQuery* dados = conjuntos_.Procurar(tabela);
    TSQLQuery* chave = tabelaChave.isEmpty() ? nullptr : conjuntos_.Procurar(tabelaChave);
    Achou = dados && (tabelaChave.isEmpty() || chave);
    if (!Achou) {
        const QString falta = dados ? tabelaChave : tabela;
        TMessageUtil::MostrarAlerta(u"A tabela \""_s + falta +
                                    u"\", configurada na tabulação não foi encontrada.\rFavor entrar em contato com o "
                                    "suporte da QVD."_s);
        return {};
    }
    const QString coluna = Linha.GetCampo().trimmed();
    if (chave) {
        const QString campoChave = Linha.GetCampoChave().trimmed();
        if (!TConjuntosTabulacao::Localizar(*dados, campoChave, conjuntos_.Campo(tabelaChave, campoChave)))
            return {};
    }
    if (!Item && tabela.toUpper() == u"CLIENTE"_s && conjuntos_.Campo(u"PEDIDOC"_s, u"CODCLIENTE"_s).trimmed() == kConsumidorLancamento)
        return FDadoConsumidor(coluna.toUpper());
    return conjuntos_.Campo(tabela, coluna);
}

// ---- the print ---------------------------------------------------------------

void TImpressaoLancamento::PImprimePedido()
{
    const QString codigo = tela_.CodPedido;
    conjuntos_.Abrir(u"PEDIDOC"_s,
          u"SELECT * FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
          "COALESCE(FATURADO, 'N') <> 'X'"_s,
          {{u"E"_s, filial_}, {u"T"_s, lanca::kTipo}, {u"P"_s, codigo}});
    conjuntos_.Abrir(u"CIDADES"_s, u"SELECT * FROM CIDADES ORDER BY CODCIDADE"_s, {});
    conjuntos_.Abrir(u"ENCEFAT"_s, u"SELECT * FROM ENCEFAT WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
          {{u"E"_s, filial_}, {u"T"_s, lanca::kTipo}, {u"P"_s, codigo}});
    temEncefat_ = !conjuntos_.Procurar(u"ENCEFAT"_s)->IsEmpty();
    leiaute_ = TLeiauteTabulacao::Ler(conexao_, TTabelaTabulacao::Lancamento);
    conjuntos_.Abrir(u"CLIENTE"_s, u"SELECT * FROM CLIENTE WHERE CODCLIENTE = :C"_s,
          {{u"C"_s, conjuntos_.Campo(u"PEDIDOC"_s, u"CODCLIENTE"_s)}});
    conjuntos_.Abrir(u"VENDEND"_s, u"SELECT * FROM VENDEND ORDER BY CODVENDEDOR"_s, {});
    TConjuntosTabulacao::Localizar(*conjuntos_.Procurar(u"VENDEND"_s), u"CODVENDEDOR"_s, conjuntos_.Campo(u"PEDIDOC"_s, u"CODVENDEDOR"_s));
    conjuntos_.Abrir(u"CONDPAG"_s, u"SELECT * FROM CONDPAG ORDER BY CODPRAZO"_s, {});
    TConjuntosTabulacao::Localizar(*conjuntos_.Procurar(u"CONDPAG"_s), u"CODPRAZO"_s, conjuntos_.Campo(u"PEDIDOC"_s, u"CODPRAZO"_s));
    conjuntos_.Abrir(u"FILIAIS"_s, u"SELECT * FROM FILIAIS WHERE CODEMPRESA = :E"_s, {{u"E"_s, filial_}});
    conjuntos_.Abrir(u"COMPLPEDIDO"_s,
          u"SELECT * FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
          {{u"E"_s, filial_}, {u"T"_s, lanca::kTipo}, {u"P"_s, codigo}});
    conjuntos_.Abrir(u"DOCUREC"_s, u"SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :O"_s,
          {{u"E"_s, filial_}, {u"O"_s, lanca::kTipo + codigo}});

    valorUnitarioSemDesconto_ = leiaute_.LigadoFixo(u"Valor Unitario Desc"_s);
    motor_.PageHeader = false;
    motor_.PageWidth = 160;
    if (const int largura = leiaute_.ValorFixo(u"Tamanho da Linha"_s); largura > 0)
        motor_.PageWidth = largura;

    totalLiq_ = FCalCulaValorPedidoQ(conexao_, filial_, lanca::kTipo, codigo, false, 0, {0, 0, 0, 0, 0}, u"1"_s);
    totalGeralDesconto_ = tela_.DescVrl > 0 && conjuntos_.CampoReal(u"PEDIDOC"_s, u"DESCONTOPERC"_s) > 0
                              ? tela_.DescVrl
                              : FTotalDescontosItens(conexao_, filial_, lanca::kTipo, codigo);
    if (leiaute_.Linha(u"Qtd. De Itens"_s)) {
        itensPorPagina_ = leiaute_.ValorFixo(u"Qtd. De Itens"_s);
    } else {
        itensPorPagina_ = 10;
        TMessageUtil::MostrarAlerta(u"Não achou a configuração para quantidade de itens no Pdv. \rO sistema vai assumir "
                                    "10 itens por Pdv !\rContacte o suporte da QVD para acerto, ou vá na configuração do "
                                    "Pdv e o faça."_s,
                                    nullptr, u"Alerta"_s);
    }

    // The items in the layout's order.
    int ordem = 1;
    if (const TLinhaTabulacao* l = leiaute_.Linha(u"Ordem de Impressão"_s))
        ordem = l->GetTamanho();
    QString sql = u"SELECT I.*, P.DESCRICAO AS DESCRICAOPRODUTO, P.REFERENCIA FROM PEDIDOI I JOIN PRODUTO P ON "
                  "P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND "
                  "COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY "_s;
    sql += ordem == 2 ? u"P.DESCRICAO, I.CODPROD"_s : ordem == 3 ? u"P.REFERENCIA, I.CODPROD"_s : u"I.CODPROD"_s;
    conjuntos_.Abrir(u"PEDIDOI"_s, sql, {{u"E"_s, filial_}, {u"T"_s, lanca::kTipo}, {u"P"_s, codigo}});
    TSQLQuery& itens = *conjuntos_.Procurar(u"PEDIDOI"_s);
    int quantos = 0;
    somaQuantidade_ = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++quantos;
        somaQuantidade_ += itens.FieldByName(u"QUANTIDADE"_s).AsFloat();
    }
    itens.First();
    paginas_ = itensPorPagina_ > 0 ? (quantos + itensPorPagina_ - 1) / itensPorPagina_ : 0;

    const auto parapdv = TParametrosBO::getInstancia(conexao_)->RetornaParapdv();
    const QString observacao = parapdv && parapdv->GetUtilizapedidocobservacaoblob().trimmed() == u"S"_s
                                   ? conjuntos_.Campo(u"PEDIDOC"_s, u"OBSERVACAO"_s)
                                   : conjuntos_.Campo(u"PEDIDOC"_s, u"OBSERVACAO1"_s);
    int largura = leiaute_.ValorFixo(u"Colunas Observação"_s);
    if (largura <= 0)
        largura = 40;
    observacoes_.clear();
    for (const QString& linha : observacao.split(u'\n')) {
        const QString l = QString(linha).remove(u'\r');
        if (l.size() > largura)
            observacoes_ << formatoTabulacao::QuebraTexto(l, largura);
        else
            observacoes_ << l;
    }

    const int larguraExtenso = leiaute_.Linha(u"Extenso 1"_s) ? leiaute_.Linha(u"Extenso 1"_s)->GetTamanho()
                                                               : valorExtenso::LarguraPadrao;
    const QList<TLinhaTabulacao>& linhas = leiaute_.Impressas();
    pagina_ = 1;
    for (int estaPagina = 1; estaPagina <= paginas_; ++estaPagina) {
        extenso_ = tela_.TotalPedido > 0 ? valorExtenso::PValorExtenso(tela_.TotalPedido, larguraExtenso)
                                         : std::array<QString, 3>{};
        if (primeiraPagina_)
            parcelas_ = MatrizDocuRec(conexao_, filial_, lanca::kTipo + codigo, ValoresLogin().DataMovimento);
        for (int i = 0; i < linhas.size(); ++i) {
            if (!linhas[i].EhDadoProduto()) {
                imprimirCabecalho(linhas[i], estaPagina == paginas_);
                continue;
            }
            QList<TLinhaTabulacao> colunas;
            int j = i;
            for (; j < linhas.size() && linhas[j].EhDadoProduto(); ++j)
                colunas.append(linhas[j]);
            i = j - 1;
            imprimirItens(colunas);
        }
        motor_.ImprimeTexto(QString(), QString(), 0, true);
        if (leiaute_.LigadoFixo(u"Pular Pagina"_s))
            motor_.NovaPagina();
        primeiraPagina_ = false;
    }
}

void TImpressaoLancamento::imprimirCabecalho(const TLinhaTabulacao& Linha, bool UltimaPagina)
{
    if (TLinhaTabulacao::Sim(Linha.GetDadoUltimaPagina()) && !UltimaPagina) {
        saltar(Linha.GetLinha());
        return;
    }
    if (!Linha.EhArquivo()) {
        saltar(Linha.GetLinha());
        const QString valor = campoMemoria(Linha);
        if (Linha.GetNome() == u"Pagina"_s)
            imprimir(valor, Linha.GetColuna());
        else if (Linha.GetNome() != u"Avanço Produtos"_s)
            imprimir(comRotulo(Linha, valor), Linha.GetColuna());
        return;
    }
    const QString tabela = Linha.GetTabela().trimmed().toUpper();
    if (tabela == u"ENCEFAT"_s && !temEncefat_)
        return;
    saltar(Linha.GetLinha());
    bool achou = true;
    QString valor = valorConjunto(Linha, false, achou);
    if (tabela == u"CLIENTE"_s && Linha.GetCampo().trimmed().toUpper() == u"CGCCPF"_s) {
        if (valor.size() == 11 || valor.size() == 14)
            valor = formatoBR::cpfCnpj(valor);
    }
    valor = pipeline(valor, Linha);
    if (tabela == u"PEDIDOC"_s && Linha.GetCampo().trimmed().toUpper() == u"DESCONTOVLR"_s) {
        QString formatado;
        motor_.FormataNumero(CasasDecimais(Linha.GetDecimais()), formatado, tela_.DescVrl);
        valor = formatado.trimmed();
    }
    imprimir(comRotulo(Linha, valor), Linha.GetColuna());
}

QString TImpressaoLancamento::campoMemoria(const TLinhaTabulacao& Linha)
{
    const QString nome = Linha.GetNome();
    const QString maiusculo = nome.toUpper();
    if (nome == u"Avanço Produtos"_s) {
        saltar(ultimoBloco_ < 0 ? itensPorPagina_ + 1 : itensPorPagina_ - ultimoBloco_);
        return {};
    }
    if (nome == u"Descrição do Prazo"_s)
        return FDescricaoPrazo(conexao_, conjuntos_.Campo(u"PEDIDOC"_s, u"CODPRAZO"_s));
    if (nome.startsWith(u"Observação "_s) && nome.size() == 12 && nome.at(11).isDigit())
        return observacoes_.value(nome.at(11).digitValue() - 1);
    const double descontoPerc = conjuntos_.CampoReal(u"PEDIDOC"_s, u"DESCONTOPERC"_s);
    if (nome == u"Desconto"_s)
        return numeroMemoria(descontoPerc > 0 ? TFuncoes::CalcularPercentual(std::trunc(totalLiq_ * 100) / 100,
                                                                             FArredondaFormato(2, descontoPerc))
                                              : tela_.DescVrl,
                             Linha, true);
    if (maiusculo == u"TOTAL PESO"_s) {
        TSQLQuery q(conexao_);
        q.SQL() << u"SELECT SUM(PESOTOTAL) FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s;
        q.ParamByName(u"E"_s).SetAsString(filial_);
        q.ParamByName(u"T"_s).SetAsString(lanca::kTipo);
        q.ParamByName(u"P"_s).SetAsString(tela_.CodPedido);
        q.Open();
        return numeroMemoria(q.IsEmpty() ? 0 : q.Fields(0).AsFloat(), Linha, true);
    }
    if (nome == u"Desconto Percentual"_s)
        return numeroMemoria(totalLiq_ != 0 ? descontoPerc * totalLiq_ / 100 * 100 / totalLiq_ : descontoPerc, Linha,
                             true);
    if (nome == u"Total Geral Desconto"_s)
        return numeroMemoria(totalGeralDesconto_, Linha, true);
    if (nome == u"TotalLiq"_s)
        return numeroMemoria(totalLiq_, Linha, true);
    if (nome == u"Total Pedido"_s)
        return numeroMemoria(tela_.TotalPedido, Linha, true);
    if (nome == u"Total Pedido2"_s)
        return numeroMemoria(tela_.TotalPedido, Linha, false);
    if (nome == u"Soma dos Itens"_s)
        return numeroMemoria(tela_.VlrTotItems, Linha, true);
    if (nome == u"Soma Quantidade"_s)
        return numeroMemoria(somaQuantidade_, Linha, true);
    if (nome == u"X da Saída"_s) {
        const auto operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(conjuntos_.Campo(u"PEDIDOC"_s, u"CODOPER"_s));
        return operacao && FContemTexto(operacao->GetTpoperacao().trimmed(), u"123"_s) &&
                       !operacao->GetTpoperacao().trimmed().isEmpty()
                   ? u"X"_s
                   : QString();
    }
    const QString primeiroVencimento = parcelas_.isEmpty() ? QString() : parcelas_.first().Vencimento;
    if (nome == u"X a Vista"_s)
        return tela_.CodPrazo == u"000"_s || primeiroVencimento == u"A VISTA"_s ? u"X"_s : QString();
    if (nome == u"X Com Duplicata"_s)
        return primeiroVencimento != u"A VISTA"_s ? u"X"_s : QString();
    if (nome == u"Data Emissao"_s)
        return ValoresLogin().DataMovimento;
    if (nome == u"Extenso 1"_s || nome == u"Extenso 2"_s || nome == u"Extenso 3"_s) {
        const QString linha = extenso_[nome.right(1).toInt() - 1];
        return linha.size() < Linha.GetTamanho() ? linha.leftJustified(Linha.GetTamanho(), u'*') : linha;
    }
    if (nome.contains(u"Numero Duplicata"_s)) {
        const int n = numeroDoNomeLancamento(nome, 17);
        return primeiraPagina_ && n >= 1 && n <= parcelas_.size() ? parcelas_[n - 1].Numero : QString();
    }
    if (nome.contains(u"Vencimento"_s)) {
        const int n = numeroDoNomeLancamento(nome, 11);
        return primeiraPagina_ && n >= 1 && n <= parcelas_.size() ? parcelas_[n - 1].Vencimento : QString();
    }
    if (nome.contains(u"Valor"_s)) {
        const int n = numeroDoNomeLancamento(nome, 6);
        return primeiraPagina_ && n >= 1 && n <= parcelas_.size()
                   ? FAlinhaDireita(Linha.GetTamanho(), parcelas_[n - 1].Valor)
                   : QString();
    }
    if (nome == u"Cidade de Entrega"_s) {
        TSQLQuery& cidades = *conjuntos_.Procurar(u"CIDADES"_s);
        return TConjuntosTabulacao::Localizar(cidades, u"CODCIDADE"_s, conjuntos_.Campo(u"CLIENTE"_s, u"CODCIDADEENT"_s))
                   ? cidades.FieldByName(u"CIDADE"_s).AsString()
                   : u"???????"_s;
    }
    if (nome == u"Pagina"_s)
        return QString::number(pagina_++) + u"/"_s + QString::number(paginas_);
    return {};
}

void TImpressaoLancamento::imprimirItens(const QList<TLinhaTabulacao>& Colunas)
{
    ultimoBloco_ = 0;
    if (itensPorPagina_ < 1)
        return;
    TSQLQuery& itens = *conjuntos_.Procurar(u"PEDIDOI"_s);
    for (int n = 0; n < itensPorPagina_ && itemDaOrdem(); ++n) {
        const QString codProd = conjuntos_.Campo(u"PEDIDOI"_s, u"CODPROD"_s);
        conjuntos_.Abrir(u"PRODUTO"_s, u"SELECT * FROM PRODUTO WHERE CODPROD = :P"_s, {{u"P"_s, codProd}});
        conjuntos_.Abrir(u"COMPPROD"_s, u"SELECT * FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P AND CODGRADE = :G"_s,
              {{u"E"_s, filial_}, {u"P"_s, codProd}, {u"G"_s, conjuntos_.Campo(u"PEDIDOI"_s, u"CODGRADE"_s)}});
        for (const TLinhaTabulacao& c : Colunas) {
            saltar(c.GetLinha());
            QString valor;
            if (c.EhArquivo()) {
                bool achou = true;
                valor = pipeline(valorConjunto(c, true, achou), c);
            } else {
                valor = campoMemoriaItem(c);
            }
            imprimir(valor, c.GetColuna());
        }
        itens.Next();
        ++ultimoBloco_;
    }
}

QString TImpressaoLancamento::campoMemoriaItem(const TLinhaTabulacao& Linha)
{
    const QString nome = Linha.GetNome();
    const QString maiusculo = nome.toUpper();
    const double preco = conjuntos_.CampoReal(u"PEDIDOI"_s, u"PRECOUNIT"_s);
    const double desconto = conjuntos_.CampoReal(u"PEDIDOI"_s, u"DESCONTOVLR"_s);
    const double quantidade = conjuntos_.CampoReal(u"PEDIDOI"_s, u"QUANTIDADE"_s);
    if (nome == u"Total Item"_s)
        return pipeline(textoGeralLancamento((preco - desconto) * quantidade), Linha);
    if (nome == u"Total Item Bruto"_s)
        return pipeline(textoGeralLancamento(quantidade * preco), Linha);
    if (nome == u"Valor Unitario"_s)
        return pipeline(textoGeralLancamento(valorUnitarioSemDesconto_ ? preco : preco - desconto), Linha);
    if (maiusculo == u"GRADE"_s) {
        saltar(Linha.GetLinha());
        return pipeline(FImprimeGrade(conexao_, conjuntos_.Campo(u"PEDIDOI"_s, u"CODPROD"_s), conjuntos_.Campo(u"PEDIDOI"_s, u"CODGRADE"_s)),
                        Linha);
    }
    if (maiusculo == u"DESCRICAO AVULSA"_s) {
        conjuntos_.Abrir(u"PRDNCAD"_s,
              u"SELECT * FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODPROD = :C"_s,
              {{u"E"_s, filial_},
               {u"T"_s, conjuntos_.Campo(u"PEDIDOI"_s, u"TIPOPEDIDO"_s)},
               {u"P"_s, conjuntos_.Campo(u"PEDIDOI"_s, u"CODPEDIDO"_s)},
               {u"C"_s, conjuntos_.Campo(u"PEDIDOI"_s, u"CODPROD"_s)}});
        const QString livre = conjuntos_.Campo(u"PRDNCAD"_s, u"LINHA1"_s);
        return pipeline(livre.isEmpty() ? conjuntos_.Campo(u"PRODUTO"_s, u"DESCRICAO"_s) : livre, Linha);
    }
    return {};
}

// ---- the values of the print ------------------------------------------------

QList<TParcelaLancamento> TImpressaoLancamento::MatrizDocuRec(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                              const QString& NumDocOrig, const QString& DataMovimento)
{
    TSQLQuery q(Conexao);
    q.SQL() << u"SELECT CODDOCTO, DT_VENCIMENTO, VALORDOCTO, VALORDESC FROM DOCUREC WHERE CODEMPRESA = :E AND "
               "NUMDOCORIG = :O"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"O"_s).SetAsString(NumDocOrig);
    q.Open();
    QList<TParcelaLancamento> matriz;
    for (q.First(); !q.Eof() && matriz.size() < kLinhasMatrizLancamento; q.Next()) {
        TParcelaLancamento p;
        p.Numero = q.FieldByName(u"CODDOCTO"_s).AsString();
        const QVariant vencimento = q.FieldByName(u"DT_VENCIMENTO"_s).AsVariant();
        const QString texto =
            vencimento.isNull() ? QString() : q.FieldByName(u"DT_VENCIMENTO"_s).AsDateTime().date().toString(u"dd/MM/yyyy"_s);
        p.Vencimento = texto == DataMovimento ? u"A VISTA"_s : texto;
        p.Valor = FFormataMascara(u"###,###,##0.00"_s,
                                  q.FieldByName(u"VALORDOCTO"_s).AsFloat() - q.FieldByName(u"VALORDESC"_s).AsFloat())
                      .trimmed();
        matriz << p;
    }
    return matriz;
}

double TImpressaoLancamento::FCalCulaValorPedidoQ(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                  const QString& TipoPedido, const QString& CodPedido,
                                                  bool AplicaPercentual, double Percentual,
                                                  const std::array<double, 5>& Parcelas, const QString& Tipo)
{
    long double valor = Tipo == u"2"_s || Tipo == u"3"_s || Tipo.isEmpty() ? Parcelas[1] + Parcelas[3] + Parcelas[4]
                                                                           : Parcelas[3] + Parcelas[4];
    if (AplicaPercentual)
        valor -= Parcelas[0] + Parcelas[2];
    TSQLQuery q(Conexao);
    q.SQL() << u"SELECT QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI FROM PEDIDOI WHERE CODEMPRESA = :E AND "
               "TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N'"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"T"_s).SetAsString(TipoPedido);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        long double unitario = q.Fields(1).AsFloat() - q.Fields(2).AsFloat();
        if (AplicaPercentual)
            unitario *= 1 - Percentual / 100.0L;
        valor += static_cast<long double>(q.Fields(0).AsFloat()) * unitario * (q.Fields(3).AsFloat() / 100.0L + 1);
    }
    return static_cast<double>(valor);
}

QString TImpressaoLancamento::CasasDecimais(int Decimais) { return formatoTabulacao::MascaraDecimais(Decimais); }

QString TImpressaoLancamento::FImprimeGrade(TSQLConnection* Conexao, const QString& CodProd, const QString& CodGrade)
{
    TSQLQuery p(Conexao);
    p.SQL() << u"SELECT GRADE FROM PRODUTO WHERE CODPROD = :P"_s;
    p.ParamByName(u"P"_s).SetAsString(CodProd);
    p.Open();
    const int grade = p.IsEmpty() ? 0 : p.Fields(0).AsInteger();
    if (grade == 0)
        return u"GRADE PADRAO"_s;
    TSQLQuery pg(Conexao);
    pg.SQL() << u"SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G"_s;
    pg.ParamByName(u"P"_s).SetAsString(CodProd);
    pg.ParamByName(u"G"_s).SetAsString(CodGrade);
    pg.Open();
    if (pg.IsEmpty())
        return {};
    const QString codGrade = pg.Fields(0).AsString();
    if (grade == 1 || grade == 2) {
        TSQLQuery g(Conexao);
        g.SQL() << u"SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :G"_s;
        g.ParamByName(u"G"_s).SetAsString(codGrade);
        g.Open();
        return g.IsEmpty() ? QString() : g.Fields(0).AsString();
    }
    if (grade != 3)
        return {};
    TSQLQuery s(Conexao);
    s.SQL() << u"SELECT DESCSUBGRADE FROM SUBGRADE WHERE (CODSUBGRADE = :A AND TIPODIVISAO = 1) OR "
               "(CODSUBGRADE = :B AND TIPODIVISAO = 2) ORDER BY TIPODIVISAO"_s;
    s.ParamByName(u"A"_s).SetAsString(codGrade.mid(0, 2));
    s.ParamByName(u"B"_s).SetAsString(codGrade.mid(2, 2));
    s.Open();
    if (s.IsEmpty())
        return {};
    const QString primeira = s.Fields(0).AsString();
    s.Next();
    return primeira + u" "_s + (s.Eof() ? primeira : s.Fields(0).AsString());
}

QString TImpressaoLancamento::FDadoConsumidor(const QString& Coluna) const
{
    const QString c = Coluna.toUpper();
    if (c == u"NOME"_s)
        return tela_.NomeCliente;
    if (c == u"ENDERECO"_s)
        return tela_.Endereco;
    if (c == u"BAIRRO"_s)
        return tela_.Bairro;
    if (c == u"ESTADO"_s)
        return tela_.Estado;
    if (c == u"FONE"_s)
        return tela_.Telefone;
    if (c == u"PESSOA_FJ"_s)
        return tela_.PessoaFJ;
    if (c == u"CGCCPF"_s)
        return tela_.CgcCpf;
    if (c == u"INSCEST"_s)
        return tela_.InscEstCI;
    return {};
}

QString TImpressaoLancamento::FDescricaoPrazo(TSQLConnection* Conexao, const QString& CodPrazo)
{
    if (CodPrazo.trimmed().isEmpty())
        return u"PARCELADO"_s;
    TSQLQuery q(Conexao);
    q.SQL() << u"SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :C"_s;
    q.ParamByName(u"C"_s).SetAsString(CodPrazo);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

double TImpressaoLancamento::FTotalDescontosItens(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                  const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(Conexao);
    q.SQL() << u"SELECT SUM(QUANTIDADE * PRECOUNIT - TOTALRATEADO) FROM PEDIDOI WHERE CODEMPRESA = :E AND "
               "TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N'"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"T"_s).SetAsString(TipoPedido);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

void TImpressaoLancamento::AtualizaVezesImpresso(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                 const QString& TipoPedido, const QString& CodPedido,
                                                 const QString& CodCliente)
{
    TSQLQuery q(Conexao);
    q.SQL() << u"UPDATE PEDIDOC SET VEZESIMPRESSO = COALESCE(VEZESIMPRESSO, 0) + 1 WHERE CODEMPRESA = :E AND "
               "TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODCLIENTE = :C"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"T"_s).SetAsString(TipoPedido);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.ParamByName(u"C"_s).SetAsString(CodCliente);
    q.ExecSQL();
}

void TImpressaoLancamento::PIncrementaVezesImpresso(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                    const QString& TipoPedido, const QString& CodPedido,
                                                    const QString& CodCliente)
{
    try {
        AtualizaVezesImpresso(Conexao, CodEmpresa, TipoPedido, CodPedido, CodCliente);
    } catch (const std::exception&) {
        // Counting the prints never stops one.
    }
}
