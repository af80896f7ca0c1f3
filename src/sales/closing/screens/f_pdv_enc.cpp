#include "sales/closing/screens/f_pdv_enc.h"

#include "core/funcoes/registro.h"
#include "sales/closing/screens/paginas_pdv_enc.h"

#include <QTabWidget>

TFPDVEnc::TFPDVEnc(TMotorLancamento& Lancamento, QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles(controles_, *this), motor_(std::make_unique<TMotorPDVEnc>(*this, Lancamento))
{
    registroDetalhe::naoImplementada();
}

TFPDVEnc::~TFPDVEnc() = default;

void TFPDVEnc::Registrar() { registroDetalhe::naoImplementada(); }
void TFPDVEnc::Protegido(const std::function<void()>& /*Acao*/) { registroDetalhe::naoImplementada(); }
void TFPDVEnc::MostrarPagina(const QString& /*Pagina*/) { registroDetalhe::naoImplementada(); }
QString TFPDVEnc::PaginaAtiva() const { registroDetalhe::naoImplementada(); }
void TFPDVEnc::MostrarAba(const QString& /*Pagina*/, bool /*Sim*/) { registroDetalhe::naoImplementada(); }
void TFPDVEnc::DefinirLista(const QString& /*Controle*/, const QList<QPair<QString, QString>>& /*L*/)
{
    registroDetalhe::naoImplementada();
}
void TFPDVEnc::DefinirGrade(const QString& /*Controle*/, const QList<QStringList>& /*L*/)
{
    registroDetalhe::naoImplementada();
}
bool TFPDVEnc::ListaAberta() const { registroDetalhe::naoImplementada(); }
QString TFPDVEnc::ListaAbertaNome() const { registroDetalhe::naoImplementada(); }
void TFPDVEnc::FocarProximo() { registroDetalhe::naoImplementada(); }
void TFPDVEnc::FocarAnterior() { registroDetalhe::naoImplementada(); }
void TFPDVEnc::Fechar() { registroDetalhe::naoImplementada(); }
bool TFPDVEnc::FormKeyDown(QKeyEvent* Evento) { return TFrmBasico::FormKeyDown(Evento); }
void TFPDVEnc::keyReleaseEvent(QKeyEvent* Evento) { TFrmBasico::keyReleaseEvent(Evento); }
void TFPDVEnc::showEvent(QShowEvent* Evento) { TFrmBasico::showEvent(Evento); }
void TFPDVEnc::closeEvent(QCloseEvent* Evento) { TFrmBasico::closeEvent(Evento); }
void TFPDVEnc::montarTela() {}
QWidget* TFPDVEnc::paginaEncerra() { return nullptr; }
